/*
 * Lists the choices an analytics event can carry; a new value needs its own case in nameOf(), or
 * it is recorded under the fallback word.
 */
#pragma once

namespace vigil::analytics {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Show, FailedShow, RewardReceived, Clicked };
enum class AdType { Interstitial, RewardedVideo, Banner };

}  // namespace vigil::analytics
