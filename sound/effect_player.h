// SPDX-License-Identifier: MIT
// The real playback, through Qt Multimedia's QSoundEffect. Every cue gets a
// new effect and the one before is destroyed, which cuts it off at once: on
// Qt 6.4 a reused effect starts with a moment of the previous cue's audio.
// Without a sound server QSoundEffect only warns and stays silent.
#pragma once

#include "engine/quiz/player.h"

#include <memory>

class QSoundEffect;

class EffectPlayer : public Player {
public:
    EffectPlayer();
    ~EffectPlayer() override;
    void play(const QString &path, int flags) override;
    void stop(int flags) override;

private:
    std::unique_ptr<QSoundEffect> current;
};
