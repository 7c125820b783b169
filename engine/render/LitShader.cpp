/*
 * Loads one camera's lighting into the lit program, then switches pattern and shadow use between
 * draws. Call begin first: it makes the program current and records whether there is a shadow map,
 * which setReceiveShadows depends on.
 */
#include "render/LitShader.h"

#include <algorithm>

#include "render/Shaders.h"

namespace vigil {

LitShader::LitShader() : program_("lit", shaders::litVertex, shaders::litFragment) {
  program_.use();
  // Sampler units are stored in the program, so setting them once is enough.
  program_.set("u_pattern", 0);
  program_.set("u_shadowMap", 1);
}

void LitShader::begin(const LightingSetup& s) {
  program_.use();
  program_.set("u_viewProjection", s.viewProjection);
  program_.set("u_eye", s.eye);
  program_.set("u_lightDirection", s.toLight);
  program_.set("u_lightColor", s.lightColor);
  const EnvironmentSettings& env = s.environment;
  program_.set("u_ambientSky", env.ambientSky);
  program_.set("u_ambientGround", env.ambientGround);
  program_.set("u_fogColor", env.fogColor);
  // The floor avoids dividing by zero when the fog starts and ends at one distance. From 20 to 120
  // the span is 100 and the shader gets 0.01.
  const float span = std::max(env.fogEnd - env.fogStart, 1e-3f);
  program_.set("u_fog", Vec3(env.fogStart, 1.0f / span, env.fog ? 1.0f : 0.0f));
  shadows_ = s.shadowTexture != 0;
  program_.set("u_shadowMatrix", s.shadowMatrix);
  program_.set("u_shadowStrength", s.shadowStrength);
  // Looking up the map a texel and a half off the surface keeps lit faces free of acne.
  program_.set("u_normalOffset", 1.5f * s.shadowTexel);
  program_.set("u_shadowTexel", Vec2(1.0f / static_cast<float>(std::max(s.shadowMapSize, 1))));
  if (shadows_) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.shadowTexture);
    // setPattern binds to whichever unit is active and counts on it being unit 0.
    glActiveTexture(GL_TEXTURE0);
  }
  // Clears what the last draw of an earlier camera left behind.
  setReceiveShadows(true);
  setPattern(0, Vec2(1.0f));
}

void LitShader::setPattern(GLuint texture, Vec2 scale) {
  program_.set("u_usePattern", texture != 0 ? 1 : 0);
  program_.set("u_patternScale", scale);
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
}

void LitShader::setReceiveShadows(bool receive) {
  program_.set("u_receiveShadows", receive && shadows_ ? 1 : 0);
}

}  // namespace vigil
