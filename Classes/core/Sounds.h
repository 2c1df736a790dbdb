// The music and the sounds that more than one screen plays.
#pragma once

#include <string_view>

namespace sounds {

constexpr std::string_view kHomeMusic = "MS/Music/mainmenu/mainmenu.mp3";
constexpr std::string_view kShopMusic = "MS/Music/mainmenu/ShopAchieve.mp3";
constexpr std::string_view kChaptersMusic = "MS/Music/mainmenu/LevelChose.mp3";
constexpr std::string_view kMoreMusic = "MS2/moreIndex.mp3";
constexpr std::string_view kTutorialMusic = "MS/Music/level2/1.mp3";

constexpr std::string_view kComic = "SoundEffect/zmanhua1.mp3";
constexpr std::string_view kBuy = "MS2/buy.mp3";
constexpr std::string_view kPageTurn = "MS2/rankPress.mp3";

}  // namespace sounds
