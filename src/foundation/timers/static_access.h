// Base of a one-of-a-kind component T whose object anyone can show or hide, at once or over game time.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Common {

template <class T>
class StaticAccess : public Component {
 public:
  static Ref<T> GetInstance() { return static_cast<T*>(sInstance.get()); }
  static bool GetActive() { return sInstance->sceneObject().activeInHierarchy(); }
  static void SetActive(bool value, float duration) {
    if (sInstance) sInstance->setActive(value, duration);
  }

  void OnStart() override {
    sInstance = this;
    mfDuration = 0;
    mfAnimatedValue = 1;
  }

  void OnFrame() override {
    if (mfDuration <= 0) return;
    const float mu = (Time::time() - mfStartTime) / mfDuration;
    mfAnimatedValue = mbShouldActivate ? mu : 1 - mu;
    if (mu > 1) settle(mbShouldActivate);
  }

 protected:
  // 1 when fully shown, 0 when fully hidden.
  float animatedValue() const { return mfAnimatedValue; }

 private:
  void setActive(bool value, float duration) {
    const bool active = sceneObject().activeInHierarchy();
    if (value == (mfDuration > 0 ? mbShouldActivate : active) && value == active) return;
    if (duration <= 0 || (!active && !value)) return settle(value);

    // A ramp that is turned round goes on from where it stands.
    if (!active) mfAnimatedValue = 0;
    mfDuration = duration;
    mfStartTime = Time::time() - duration * (value ? mfAnimatedValue : 1 - mfAnimatedValue);
    mbShouldActivate = value;
    sceneObject().SetActive(true);
  }

  void settle(bool active) {
    mfDuration = 0;
    mfAnimatedValue = active ? 1 : 0;
    sceneObject().SetActive(active);
  }

  static inline Ref<StaticAccess> sInstance;
  float mfDuration = 0;
  float mfStartTime = 0;
  float mfAnimatedValue = 1;
  bool mbShouldActivate = false;
};

}  // namespace Common
