/*
 * Checks that ticks, texts and dates turn into each other in both directions, and that malformed
 * texts and ticks out of range throw RecordError.
 */
#include "online/protocol/DateTime.h"

#include <gtest/gtest.h>

#include "engine/records/Shape.h"

namespace wk {
namespace {

TEST(DateTime, TicksAndTextsNameTheSameMoments) {
  EXPECT_EQ(DateTimeText(DateTimeOfTicks(621'355'968'000'000'000)), "1970-01-01T00:00:00");
  // One second is 10,000,000 ticks, so this lies 1,709,251,198 seconds after the 1970 moment
  // above.
  EXPECT_EQ(TicksOf(ParseDateTime("2024-02-29T23:59:58")), 638'448'479'980'000'000);
  // A space may stand for the T, and the fraction of a second is dropped.
  EXPECT_EQ(ParseDateTime("2024-02-29 23:59:58.25"), ParseDateTime("2024-02-29T23:59:58"));
  EXPECT_EQ(ParseDateTime("0001-01-01T00:00:00"), kNever);
  EXPECT_EQ(DateTimeText(kNever), "0001-01-01T00:00:00");
}

TEST(DateTime, RefusesWhatIsNoDate) {
  for (const char* text : {"", "soon", "2023-02-29T00:00:00", "2024-01-01T24:00:00", "2024-01-01",
                           "2024-01-01T00:00:00 PM", "-001-01-01T00:00:00"}) {
    EXPECT_THROW(ParseDateTime(text), RecordError) << text;
  }
  EXPECT_THROW(DateTimeOfTicks(-1), RecordError);
  EXPECT_THROW(DateTimeOfTicks(INT64_MAX), RecordError);
}

}  // namespace
}  // namespace wk
