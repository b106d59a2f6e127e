#pragma once

#include "Classes/progress/CGlobalData.h"
#include "tests/support/GameTest.h"

/// The model is made on first use, so a test may fill the store before it asks for it.
class ProgressTest : public GameTest {
protected:
    ~ProgressTest() override { CGlobalData::destroyInstance(); }

    static CGlobalData& progress() { return CGlobalData::getInstance(); }

    /// The model as the next launch finds it.
    static CGlobalData& reloaded() {
        CGlobalData::destroyInstance();
        return progress();
    }
};

/// Counts the notifications of one name.
class NotificationCounter final {
public:
    explicit NotificationCounter(const char* name) : m_subscription(engine::subscribe(name, [this] { ++m_count; })) {}

    int count() const { return m_count; }

private:
    int m_count = 0;
    engine::Subscription m_subscription;
};
