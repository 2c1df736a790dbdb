// The tank game's music and effects by number, each behind its switch in the settings.
#pragma once

namespace tank {

enum Music { kThemeMusic, kBattleMusicA, kBattleMusicB, kBattleMusicC, kBossMusic };

enum Sound {
  kBossDestroyedSound,
  kTankDestroyedSound,
  kPlasmaSound,
  kSonicSound,
  kClickSound,
  kChapterClickSound,
  kCancelSound,
  kBuySound,
  kMoneySound,
  kFireSound1,
  kFireSound2,
  kFireSound3,
  kFireSound4,
  kBombsFallSound,
  kBombsBurstSound,
  kEngineSound,
  kStarSound,
  kVictorySound,
  kDefeatSound,
  kWhistleSound,
};

class SoundManager {
 public:
  // The first call preloads every file.
  static SoundManager* sharedEngine();
  static void forget();

  // Numbers without a file do nothing.
  void PlayBGM(int number);
  void PlaySFX(int number);
  void stopBackgroundMusic();
  bool isBackgroundMusicPlaying() const;

 private:
  SoundManager();
};

inline void Play(Music music) { SoundManager::sharedEngine()->PlayBGM(music); }
inline void Play(Sound sound) { SoundManager::sharedEngine()->PlaySFX(sound); }
inline void StopMusic() { SoundManager::sharedEngine()->stopBackgroundMusic(); }
// Starts the theme unless something is playing already.
void KeepMusicGoing();

}  // namespace tank
