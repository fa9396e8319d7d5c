// SPDX-License-Identifier: MIT
// Playback as the program asks for it: play a wave file in the background,
// replacing whatever still sounds, or stop. The real player lives in the
// plugin module of sound/, which makes players through PlayerFactory; engine
// tests record calls with a fake.
#pragma once

#include <QObject>
#include <QString>

// The two playback options, combined in QuizState::soundFlags.
inline constexpr int kPlayInBackground = 1;
inline constexpr int kSilentIfMissing = 2;

class Player {
public:
    virtual ~Player() = default;
    virtual void play(const QString &path, int flags) = 0;
    virtual void stop(int flags) = 0;
};

// What the player plugin module offers: players. Loaded with QPluginLoader.
class PlayerFactory {
public:
    virtual ~PlayerFactory() = default;
    virtual Player *createPlayer() = 0;
};

#define QuellOrnPlayerFactory_iid "io.github.quellorn.PlayerFactory/1.0"
Q_DECLARE_INTERFACE(PlayerFactory, QuellOrnPlayerFactory_iid)
