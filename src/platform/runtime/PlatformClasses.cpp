/*
 * Calls the registry's of<T>() once per platform component class and ignores the returned
 * references; the calls matter only for what they leave in the shared registry. SceneObject::add
 * makes the same call for whatever class it adds, so this list serves classes that must be known
 * by name before an object carries one.
 */
#include "platform/runtime/PlatformClasses.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace quorvik {

void PlatformClasses::registerAll() {
    // A new platform component needs its own line here.
    Registry& r = Registry::shared();
    r.of<Animator>();
    r.of<AudioSource>();
    r.of<BoxCollider>();
    r.of<Button>();
    r.of<Camera>();
    r.of<Canvas>();
    r.of<CapsuleCollider>();
    r.of<ConvexHullCollider>();
    r.of<Image>();
    r.of<Light>();
    r.of<MeshRenderer>();
    r.of<ParticleEffect>();
    r.of<RawImage>();
    r.of<RigidBody>();
    r.of<SphereCollider>();
    r.of<Text3D>();
    r.of<TextLabel>();
    r.of<UiRect>();
}

}  // namespace quorvik
