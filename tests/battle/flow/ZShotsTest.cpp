/*
 * Takes screenshots of spells, weather and panels for a person to look at, and asserts nothing.
 * The DISABLED_ prefix makes GoogleTest skip these tests unless disabled ones are asked for.
 */
#include "support/MagicTest.h"
#include "battle/flow/PopupManager.h"
#include "battle/flow/UIManager.h"
namespace wk { namespace {
// SH is read whenever SW is set, so the two must be given together.
Playtest::Options Opt(){ Playtest::Options o; if(auto*l=getenv("SL"))o.language=l; if(getenv("SW")){o.game.width=atoi(getenv("SW"));o.game.height=atoi(getenv("SH"));} return o;}
// The width goes into the file name so that runs at different sizes do not overwrite each other.
struct ZShots: MagicTest{ ZShots():MagicTest(Opt()){} void S(std::string n){game.Shot("/tmp/sps/"+n+(getenv("SW")?getenv("SW"):"")+".png");} };
TEST_F(ZShots, DISABLED_Spells){ BeginWithoutWaves(); if(UIManager::instance->sidePanelOpen)UIManager::instance->SwitchShowSidePanel(); game.Wait(3);
 // The health is raised far above normal so that the same four dummies last through the whole run
 // of spells.
 std::vector<Enemy*> es; for(int i=0;i<4;i++){es.push_back(&Dummy(Ahead(7+i*1.1f)+Vec2{0,i%2*.6f})); es.back()->curHealth=es.back()->maxHealth=es.back()->savedMaxHealth=1e5;}
 // Each row holds two moments, in seconds after the cast, for shots a and b. Rows are picked by
 // spell index, so indexes must stay within 0 to 11 and the second time must not be earlier than
 // the first.
 float t[12][2]={{.2,.6},{1,3},{.5,.75},{.5,1.05},{.15,.3},{.6,1.05},{.2,.45},{.3,1},{.3,.9},{.9,1.6},{.38,.8},{.3,3}};
 for(auto&[i,k]:Content().spellSettingsDict){ Spells().StartSpellAim(*k); bool mob=k->spellControlType==SpellControlType::mob;
  if(Spells().isCast&&!mob)Spells().AimAt(Ahead(k->spellControlType==SpellControlType::line?11:8.5));
  if(i==0||i==2||i==6){game.Wait(.5);S("aim"+std::to_string(i));}
  if(mob)Spells().CastOn(*es[2]); else if(Spells().isCast)Spells().CastAtAim();
  game.Wait(t[i][0]);S(fmt::format("s{:02}a",i));game.Wait(t[i][1]-t[i][0]);S(fmt::format("s{:02}b",i));game.Wait(16);} }
TEST_F(ZShots, DISABLED_Weather){ for(auto*w:Content().catalog.All<GlobalEffectSetting>()){ mission.globalModSetting={w}; BeginWithoutWaves(); game.Wait(2.1); S("w-"+w->id);} }
TEST_F(ZShots, DISABLED_Panels){ mission.globalModSetting={&Kind<GlobalEffectSetting>("storm")}; BeginWithoutWaves(); game.Wait(2.8); game.Tap("CastleHealth"); game.Wait(1); PopupManager::instance->ShowWeatherPopup(*mission.globalModSetting[0]); game.Wait(.5); S("p0");
 PopupManager::instance->ClosePopup(); Equip(3,{"lightning-chain","divine-spear","meteor-rain","mending"}); Spells().curMana=22; UIManager::instance->ShowCastlePanel(true); game.Wait(1); game.Tap("Spell1"); game.Wait(.6); S("p1"); }
}}
