/*
 * Checks that an event can gain and lose subscribers while it is being raised.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Event.h"

namespace OstrelKethra {
namespace {

TEST(Event, SurvivesChangesFromInsideACallback) {
    std::string heard;
    Subscription first, second, late;
    Event<char> event;
    first = event.Subscribe([&](char) {
        first.Reset();
        second.Reset();
        late = event.Subscribe([&](char letter) { heard += letter; });
        heard += '1';
    });
    second = event.Subscribe([&](char) { heard += '2'; });
    event.Raise('a');
    event.Raise('b');
    // On 'a' the second callback is dropped before its turn; the late one hears only 'b'.
    EXPECT_EQ(heard, "1b");
}

}  // namespace
}  // namespace OstrelKethra
