// The tank game's entry for a Java shell, built as the shared library `tankjni`.
#include <jni.h>

#include <cstdio>
#include <string>

namespace {

// Empty for a null string.
std::string TextOf(JNIEnv* environment, jstring string) {
  const char* characters = string ? environment->GetStringUTFChars(string, nullptr) : nullptr;
  if (!characters) return {};
  std::string text = characters;
  environment->ReleaseStringUTFChars(string, characters);
  return text;
}

}  // namespace

// The shell reports a reward. It is only logged; the game's state does not change.
extern "C" JNIEXPORT void JNICALL Java_com_kvmo_tank_Tank_getReward(JNIEnv* environment, jobject,
                                                                    jstring first, jstring second) {
  TextOf(environment, first);
  const std::string message = TextOf(environment, second);
  std::fprintf(stderr, "tmpMessage : %s \n", message.c_str());
  if (message == "1") std::fputs("plane\n", stderr);
}
