/*
 * Hands each sound request to the sink when one is set, otherwise to the audio manager, never to
 * both; a looping PlaySpeciSound reaches the sink as PlaySpeciLoop.
 */
#include "game/battle/role/BattleAudio.h"

#include "game/core/AudioManager.h"

void BattleAudio::PlaySound(const std::string& name) {
    if (sink) return sink(Op::Play, name);
    AudioManager::Instance().PlaySound(name);
}

void BattleAudio::PlaySpeciSound(const std::string& name, bool loop) {
    if (sink) return sink(loop ? Op::PlaySpeciLoop : Op::PlaySpeci, name);
    AudioManager::Instance().PlaySpeciSound(name, loop);
}

void BattleAudio::StopSpeciSound(const std::string& name) {
    if (sink) return sink(Op::StopSpeci, name);
    AudioManager::Instance().StopSpeciSound(name);
}
