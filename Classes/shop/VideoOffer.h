#pragma once

#include "Classes/mycode/Prelude.h"

/// Opens the panel that offers a reward for a video, and returns it for the caller to say what the reward is.
/// `watchCaption` is the picture on the watch button, which closes the offer and runs `onWatch`.
Node* showVideoOffer(Node& scene, const char* watchCaption, Callback onWatch, Callback onClose = {});
