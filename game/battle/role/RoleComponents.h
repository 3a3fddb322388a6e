#pragma once
// Registers the ship, weapon, bullet and effect components with the template registry. Safe to call
// more than once.
void RegisterRoleComponents();
