#include "Classes/bridge/VideoRequest.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/bridge/Callbacks.h"
#include "Classes/bridge/VideoAdsHandler.h"
#include "engine/scene/Node.h"

namespace {

VideoAdsHandler::Callback deferred(engine::Node& owner, engine::Node* blocker, float delay,
                                   std::function<void()> callback) {
    auto followUp = [blocker = engine::Weak(blocker), callback = std::move(callback)] {
        if (blocker)
            blocker->remove();
        runIfSet(callback);
    };
    return engine::guarded(&owner, [&owner, delay, followUp = std::move(followUp)](VideoAdsHandler&) {
        // A host that reports both outcomes, the reward first, must not lose the player that reward.
        constexpr const char* kTimer = "videoFollowUp";
        if (!owner.timers().has(kTimer))
            owner.timers().after(kTimer, delay, followUp);
    });
}

} // namespace

void requestVideo(engine::Node& owner, engine::Node* blocker, VideoFollowUp followUp) {
    // Two fingers can ask for two videos. Only one outcome would come, and the other's blockers stay for ever.
    if (VideoAdsHandler::isBusy()) {
        if (blocker)
            blocker->remove();
        return runIfSet(followUp.onCancelled);
    }
    CPlatformDelegate::getInstance().setBannerVisible(false);
    VideoAdsHandler::getInstance().showVideo(deferred(owner, blocker, followUp.delay, std::move(followUp.onRewarded)),
                                             deferred(owner, blocker, followUp.delay, std::move(followUp.onCancelled)),
                                             "");
}
