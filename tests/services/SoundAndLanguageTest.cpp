/*
 * Checks how sounds and languages are switched, as seen in the recorded events, the audio state
 * and the scene. Muting turns the music down but ends the loops, and a language change is reported
 * to the host as well as used for texts.
 */
#include "app/UiLayer.h"
#include "engine/audio/Audio.h"
#include "services/LanguageManager.h"
#include "services/LanguagePaoPaoView.h"
#include "services/LanguageView.h"
#include "services/SoundManager.h"
#include "support/ServiceTest.h"

namespace veltrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sounds = ServiceTest;
using Languages = ServiceTest;

TEST_F(Sounds, LoopsStopOneAtATimeAndMutingEndsThemForGood) {
    game();
    SoundManager& sound = SoundManager::getInstance();
    sound.playBgSound("sound/bg.mp3");
    sound.playLoopEffect("maopao.mp3");
    sound.playLoopEffect("maopao.mp3");
    // The same loop runs twice, and one stop ends one of them, so the list still holds one.
    sound.stopLoopEffect("maopao.mp3");
    EXPECT_THAT(audio().loops(), ElementsAre("maopao.mp3"));

    sound.stopSound();
    sound.playLoopEffect("maopao.mp3");
    sound.playBgSoundAD();
    EXPECT_EQ(sound.playEffect("doudou.mp3"), 0);
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().music(), "sound/bg.mp3");

    sound.playSound();
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_THAT(audio().loops(), IsEmpty());
}

TEST_F(Sounds, ARateLimitedEffectKeepsItsIntervalEvenWhenMuted) {
    options.saved["sound_flag"] = false;
    game();
    SoundManager& sound = SoundManager::getInstance();
    // The muted call starts the 2 seconds although nobody hears it. At 1.9 seconds the effect is
    // still held back; at 2.1 it plays, so the refused call has not started the interval anew.
    sound.playTimeEffect("doudou.mp3", 2);
    sound.playSound();
    game().wait(1.9);
    sound.playTimeEffect("doudou.mp3", 2);
    EXPECT_FALSE(events.heard("doudou.mp3"));
    game().wait(0.2);
    sound.playTimeEffect("doudou.mp3", 2);
    EXPECT_TRUE(events.heard("doudou.mp3"));
}

TEST_F(Languages, StartsInChineseAndFollowsTheDeviceOnlyWhenAsked) {
    game().host().answers["getLanguage"] = "en";
    LanguageManager& language = LanguageManager::getInstance();
    EXPECT_TRUE(language.isChinese());
    EXPECT_EQ(events.count("host", "ChangeLanguage_cn"), 1);
    EXPECT_EQ(language.getInfo("chengjiu99"), "");
    const std::string chinese = language.getInfo("jinbibugou");
    // The map runs in key order: fr, z, zh_TW. So zh_TW comes last and has to switch back from
    // English, and z shows that the first letter alone is not taken for Chinese.
    for (const auto& [device, isChinese] :
         std::map<std::string, bool>{{"zh_TW", true}, {"z", false}, {"fr", false}}) {
        game().host().answers["getLanguage"] = device;
        language.setCurrentLanguage(LANGUAGE_TYPE::Automatic);
        EXPECT_EQ(language.getInfo("jinbibugou") == chinese, isChinese) << device;
        EXPECT_EQ(events.hostCalls().back(), isChinese ? "ChangeLanguage_cn" : "ChangeLanguage_en");
    }
}

TEST_F(Languages, TheBubbleOpensTheChooser) {
    game();
    const Node& bubble = UiLayer::getInstance().add<LanguagePaoPaoView>().ui().child("paopao").childByTag(1);
    finger().tap(bubble);
    finger().tap(game().node<LanguageView>().ui().child("language", 2));
    EXPECT_EQ(LanguageManager::getInstance().getCurrentLanguage(), LANGUAGE_TYPE::English);
    EXPECT_TRUE(LanguageManager::getInstance().getIsXiuGai());
}

} // namespace
} // namespace veltrow
