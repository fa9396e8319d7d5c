// SPDX-License-Identifier: MIT
// The player main() hands to the engine. Qt Multimedia, with the sound
// server's client libraries behind it, costs more to load than the whole
// rest of the program, so the real player (EffectPlayer) lives in a plugin
// module next to the executable that is loaded only when the first cue is
// asked for, and then on the next pass of the event loop. At start-up main()
// holds the loading back until the windows have been painted (hold, then
// release), so the start tune does not delay the first frame. A cue asked
// for in the meantime replaces the waiting one; a stop drops it.
// Without the module every cue is silent; why it could not be loaded is said
// once on standard error.
#pragma once

#include "engine/quiz/player.h"
#include "engine/platform/plugin_module.h"

#include <memory>

class LazyPlayer : public Player {
public:
    explicit LazyPlayer(QString programFolder);
    ~LazyPlayer() override;
    void play(const QString &path, int flags) override;
    void stop(int flags) override;

    // While held, cues wait (the last one asked for) and the module is not
    // loaded; release loads it and plays the waiting cue on the next pass of
    // the event loop.
    void hold();
    void release();

    // Whether the real player is loaded (false before the first cue, and for
    // good when the module could not be loaded).
    bool hasPlayer() const { return real != nullptr; }

private:
    bool load();
    void queueLoad();

    PluginModule<PlayerFactory> module;
    std::unique_ptr<Player> real;
    bool loadQueued = false;
    bool held = false;
    QString waitingPath;
    int waitingFlags = 0;
};
