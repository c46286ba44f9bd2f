/*
 * Registers a creator for each mechanic kind listed here, keyed by "Bubble.Mechanics.Logic." and
 * the class name, so that a kind can be made from its name and level data. Kinds with settings
 * register their own FromData. The others go through RegisterWithoutData, whose creator ignores
 * the JSON and default-constructs the kind. That template also builds a temporary of each kind to
 * ask for its ClassName, so these kinds must be default-constructible.
 */
#include <string>

#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/CapturedSpirits.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/Crow.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/DuplicateBubble.h"
#include "bubble/mechanics/ExplosiveBarrel.h"
#include "bubble/mechanics/FlowerBubble.h"
#include "bubble/mechanics/GiftBubble.h"
#include "bubble/mechanics/GroupOfSpirits.h"
#include "bubble/mechanics/JellyfishBubble.h"
#include "bubble/mechanics/KattleBubble.h"
#include "bubble/mechanics/Leaves.h"
#include "bubble/mechanics/LineBlast.h"
#include "bubble/mechanics/MagicAxes.h"
#include "bubble/mechanics/MagicSpears.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/Normalizer.h"
#include "bubble/mechanics/OrcBubble.h"
#include "bubble/mechanics/PlainKinds.h"
#include "bubble/mechanics/PlusMoves.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/RingBlast.h"
#include "bubble/mechanics/SnakeBubble.h"
#include "bubble/mechanics/SoapBubble.h"
#include "bubble/mechanics/Turtles.h"
#include "bubble/mechanics/VineBubble.h"
#include "bubble/mechanics/VortexBubble.h"
#include "bubble/mechanics/WingedBubbles.h"
#include "engine/ClassRegistry.h"

namespace Bubble::Mechanics::Logic {

namespace {

using Registry = Engine::ClassRegistry<IMechanic, const Engine::Json&>;

// Kinds that read nothing from their level data.
template <class... Kinds>
void RegisterWithoutData() {
    (Registry::Register(
         "Bubble.Mechanics.Logic." + std::string(Kinds().ClassName()),
         [](const Engine::Json&) -> std::shared_ptr<IMechanic> { return std::make_shared<Kinds>(); }),
     ...);
}

}  // namespace

// Has to run before a kind is looked up by name in the registry.
void RegisterLogicClasses() {
    // Here the key is written out by hand, so nothing ties it to ClassName when a class is
    // renamed.
    Registry::Register("Bubble.Mechanics.Logic.RegularBubbles", RegularBubbles::FromData);
    Registry::Register("Bubble.Mechanics.Logic.BanditBubbles", BanditBubbles::FromData);
    // Each kind's key comes from its ClassName, and the fold registers the kinds in the order
    // listed.
    RegisterWithoutData<CannonballBubble, ShinyShield, ColorBlastBubble, BrightBubble, DolphinBubble,
                        HiddenBubble, MysteryStone, Flower, FluffyBubble, SeaWave, AggressiveStone, IvyBubble,
                        IvySprout, WhirlBubble, Bucket, TriangleBlast, Bud, CannonConfetti, EelFish,
                        Shaman>();
    RegisterWithoutData<Leaves, FogBubble, Ice, RandomBlocker, StoneBubble, SpinyBubble, VortexBubble>();
    // Their default constructors choose the run, so the level data has nothing to add; the first
    // key becomes "Bubble.Mechanics.Logic.HorizontalLineBlast".
    RegisterWithoutData<HorizontalLineBlast, VerticalLineBlast>();
    RegisterWithoutData<LightMagicalBubble, BombBubble, ExplosiveBarrel>();
    RegisterWithoutData<Normalizer>();
    RegisterWithoutData<MagicAxes>();
    Registry::Register("Bubble.Mechanics.Logic.DoubleBubble", DoubleBubble::FromData);
    Registry::Register("Bubble.Mechanics.Logic.DuplicateBubble", DuplicateBubble::FromData);
    Registry::Register("Bubble.Mechanics.Logic.JellyfishBubble", JellyfishBubble::FromData);
    Registry::Register("Bubble.Mechanics.Logic.Turtles", Turtles::FromData);
    Registry::Register("Bubble.Mechanics.Logic.WingedBubbles", WingedBubbles::FromData);
    RegisterWithoutData<FlowerBubble, BlowballBubble, SoapBubble>();
    Registry::Register("Bubble.Mechanics.Logic.SproutBubble", SproutBubble::FromData);
    Registry::Register("Bubble.Mechanics.Logic.VineBubble", VineBubble::FromData);
    Registry::Register("Bubble.Mechanics.Logic.OrcBubble", OrcBubble::FromData);
    Registry::Register("Bubble.Mechanics.Logic.PlusMoves", PlusMoves::FromData);
    // Needs FromData for its "active" flag; a default-constructed one would start with the steam
    // off whatever the level says.
    Registry::Register("Bubble.Mechanics.Logic.KattleBubble", KattleBubble::FromData);
    Registry::Register("Bubble.Mechanics.Logic.SnakeBubble", SnakeBubble::FromData);
    Registry::Register("Bubble.Mechanics.Logic.CapturedSpirits", CapturedSpirits::FromData);
    Registry::Register("Bubble.Mechanics.Logic.GroupOfSpirits", GroupOfSpirits::FromData);
    RegisterWithoutData<Crow>();
    Registry::Register("Bubble.Mechanics.Logic.MagicSpears", MagicSpears::FromData);
    Registry::Register("Bubble.Mechanics.Logic.GiftBubble", GiftBubble::FromData);
}

}  // namespace Bubble::Mechanics::Logic
