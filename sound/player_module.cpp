// The module LazyPlayer loads on the first cue: the real player, with Qt
// Multimedia behind it.
#include "effect_player.h"

extern "C" Q_DECL_EXPORT Player *quellorn_create_player()
{
    return new EffectPlayer;
}
