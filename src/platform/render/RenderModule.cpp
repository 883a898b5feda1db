/*
 * Ties the drawing code to the runtime: Register names the component types that scene data can ask
 * for, and Install builds the services that draw them. Display settings are installed first in
 * either mode; a headless run then gets a render service that draws nothing, while a windowed one
 * opens the window, builds the GL backend on it and links the two before both pass to the runtime.
 * A window or shader failure is logged and returned as false.
 */
#include "platform/render/RenderModule.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/GlContextEpoch.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/sdl/SdlWindow.h"

namespace pl {

void RenderModule::Register(ComponentRegistry& r) {
  r.Register<Camera>("Camera");
  r.Register<MeshFilter>("MeshFilter");
  r.Register<MeshRenderer>("MeshRenderer");
  r.Register<Light>("Light");
  r.Register<ParticleSystem>("ParticleSystem");
  r.Register<TextMesh>("TextMesh");
  r.Register<Environment>("Environment");
}

bool RenderModule::Install(Runtime& runtime, const EngineOptions& options) {
  auto& display = runtime.Install(std::make_unique<DisplaySettings>(runtime, options));
  if (options.headless) {
    runtime.Install(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
    return true;
  }
  std::string error;
  auto window = SdlWindow::Open(runtime, display.WindowOptions(options), &error);
  if (!window) {
    Log::Write("Powderline could not open a window (" + error +
               "). Run with --headless to play without a display.");
    return false;
  }
  window->ShowLoading(0.2f);
  auto backend = GlBackend::Create(false, &error);
  if (!backend) {
    Log::Write("The renderer's shaders do not build on this OpenGL: " + error);
    return false;
  }
  // The window and the display settings get plain pointers here, while the local owners still hold
  // the objects; the moves further down leave both locals null, so this linking cannot come after
  // them.
  window->SetBackend(backend.get());
  display.Attach(window.get(), backend.get());
  // Pictures go to the GPU as they load, while the context lives.
  Texture::SetLoadHook([](const Texture& t) {
    // The hook stays set after Install returns, so the context is checked at each load and the
    // upload is skipped when the epoch is zero.
    if (GlContextEpoch::current()) GlTexture::Bind(t, 0);
  });
  window->ShowLoading(0.3f);
  // The render service presents before the window swaps.
  runtime.Install(std::make_unique<RenderSystem>(std::move(backend)));
  runtime.Install(std::move(window));
  return true;
}

}  // namespace pl
