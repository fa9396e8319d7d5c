// SPDX-License-Identifier: MIT
#include "sound/effect_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

EffectPlayer::EffectPlayer() = default;
EffectPlayer::~EffectPlayer() = default;

void EffectPlayer::play(const QString &path, int flags)
{
    // A new cue always replaces the old one, even when its own file is missing.
    current.reset();
    // Checked first so that a missing file prints nothing and plays nothing.
    // There is no substitute sound to fall back to, so both options (in the
    // background, silent when missing) always hold here.
    Q_UNUSED(flags);
    if (!QFileInfo(path).isFile())
        return;
    current = std::make_unique<QSoundEffect>();
    current->setSource(QUrl::fromLocalFile(path));
    current->play(); // returns at once; the effect plays in the background
}

void EffectPlayer::stop(int)
{
    current.reset();
}
