/*
 * Draws the sky as one triangle whose corners the vertex shader makes up itself, so the vertex
 * array holds no attributes and exists only to be bound for the draw.
 */
#include "render/SkyPass.h"

#include "render/Shaders.h"

namespace vigil {

SkyPass::SkyPass() : program_("sky", shaders::skyVertex, shaders::skyFragment) {
  glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() {
  glDeleteVertexArrays(1, &vao_);
}

void SkyPass::draw(const LightingSetup& s) {
  program_.use();
  program_.set("u_inverseViewProjection", glm::inverse(s.viewProjection));
  program_.set("u_eye", s.eye);
  program_.set("u_zenith", s.environment.skyZenith);
  program_.set("u_horizon", s.environment.skyHorizon);
  program_.set("u_ground", s.environment.skyGround);
  program_.set("u_sunDirection", s.toLight);
  program_.set("u_sunColor", s.lightColor);
  // The sky lies at depth 1, equal to a buffer cleared to 1, so GL_LESS would reject it. The state
  // changed here is set back after the draw.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

}  // namespace vigil
