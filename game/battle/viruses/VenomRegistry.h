#pragma once
// Registers the virus components (VenomCommon and the eleven kinds) with the template registry, under
// their class names. Safe to call more than once.
void RegisterVenomComponents();
