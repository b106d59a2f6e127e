/*
 * Makes the application delegate as soon as the Java runtime loads the library, and makes another
 * when a launch asks after the kept one was already handed over.
 */
#include "jni/StartEntry.h"

#include "Classes/app/AppDelegate.h"
#include "engine/core/Log.h"

#include <jni.h>

namespace {

std::unique_ptr<engine::Application> keptApplication;

} // namespace

void startApplication() {
    engine::logInfo("main: starting the application");
    keptApplication = std::make_unique<AppDelegate>();
}

std::unique_ptr<engine::Application> takeApplication() {
    if (!keptApplication)
        startApplication();
    return std::move(keptApplication);
}

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    startApplication();
    return JNI_VERSION_1_6;
}
