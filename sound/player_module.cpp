// SPDX-License-Identifier: MIT
// The plugin module LazyPlayer loads on the first cue: the real player, with
// Qt Multimedia behind it.
#include "engine/quiz/player.h"
#include "sound/effect_player.h"

class PlayerModule : public QObject, public PlayerFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuellOrnPlayerFactory_iid)
    Q_INTERFACES(PlayerFactory)

public:
    Player *createPlayer() override { return new EffectPlayer; }
};

#include "player_module.moc"
