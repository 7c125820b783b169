#pragma once

namespace vigil {

// How a navigation agent walks, in metres, seconds and degrees.
struct NavAgentSettings {
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 120.0f;  // turning toward where it walks
  float stoppingDistance = 0.0f;
  float radius = 0.5f;  // kept from other agents
  float height = 2.0f;
};

}  // namespace vigil
