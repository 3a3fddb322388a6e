#pragma once
// The small components screen resources can carry: UnLockItem, EmptyImage, ParticleSystemMask,
// MultiplySprite and NewBehaviourScript.
void RegisterSmallWidgets();
