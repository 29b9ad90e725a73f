/*
 * Checks the services between the game and the machine: the installation's identifier, escaping
 * for URLs and markup, the event file and the notification schedule. Most tests write through a
 * service into a scratch folder and then compare the file itself, which pins the format on disk.
 * Time is passed in as plain numbers, so sessions and deliveries need no waiting. Asking logged
 * about a warning uses it up, so a second question finds only newer ones.
 */
#include "platform/platform.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/files.h"
#include "support/faults.h"
#include "support/logged.h"
#include "support/scratch_folder.h"

namespace tarnwick {
namespace {

class PlatformTest : public testing::Test {
 protected:
  Logged logged;
  ScratchFolder folder;
  const std::string file = folder.path + "/state/file";
};

TEST_F(PlatformTest, EachInstallationKeepsAnIdentifierOfItsOwn) {
  const auto identifierIn = [](const std::string& home) {
    return Platform::Real(home, home).device.UniqueIdentifier();
  };
  // Two Platform objects over the same folder must agree, so the identifier has to be stored there
  // and not drawn anew.
  const std::string first = identifierIn(folder.path);
  EXPECT_EQ(identifierIn(folder.path), first);
  EXPECT_NE(identifierIn(folder.path + "/other"), first);
}

TEST_F(PlatformTest, EscapingLeavesNothingThatCouldEndAParameter) {
  // The last letter is two bytes in UTF-8, C4 91, and each is escaped by itself. A space becomes
  // %20, not a plus.
  EXPECT_EQ(EscapeUrl("v1.0 - a+b&c=đ"), "v1.0%20-%20a%2Bb%26c%3D%C4%91");
}

TEST_F(PlatformTest, EventsAreLinesGroupedInSessions) {
  Analytics analytics(file);
  analytics.userId = "u";
  analytics.sessionTimeoutSeconds = 60;
  // Logged before collection is switched on, so it must leave no line.
  analytics.LogEvent("UNWANTED", 1);
  analytics.collectionEnabled = true;
  // The timeout runs from the last event, not from the session's start. 160 is exactly 60 after
  // 100 and stays in session 100; 221 is 61 after 160 and opens a session named after its own
  // time.
  for (const int time : {100, 160, 221}) analytics.LogEvent("A", time);
  EXPECT_EQ(ReadFile(file), R"({"event":"A","session":100,"time":100,"user":"u"}
{"event":"A","session":100,"time":160,"user":"u"}
{"event":"A","session":221,"time":221,"user":"u"}
)");
}

TEST_F(PlatformTest, TheEventFileIsBoundedAndKeepsTheNewest) {
  Analytics analytics(file);
  analytics.collectionEnabled = true;
  // Pads the names to 10,000 characters, about a million bytes in all, so that older events have
  // to move to the second file or be dropped. The number ends the name, which is why the newest
  // can be found as x99 and a quote.
  for (int i = 0; i < 100; ++i) analytics.LogEvent(fmt::format("{:x>10000}", i), i);
  for (const auto& path : {file, file + ".1"}) {
    EXPECT_LE(std::filesystem::file_size(path), Analytics::kMostBytes);
  }
  EXPECT_NE(ReadFile(file)->find("x99\""), std::string::npos);
}

TEST_F(PlatformTest, AnUnwritableEventFileIsReportedOnce) {
  // A folder stands where the file should be, so opening it for writing fails.
  Analytics analytics(folder.path);
  analytics.collectionEnabled = true;
  analytics.LogEvent("A", 1);
  EXPECT_TRUE(logged.Warning("cannot be written"));
  analytics.LogEvent("B", 2);
  EXPECT_FALSE(logged.Warning("cannot be written"));
}

TEST_F(PlatformTest, AFullDiskLeavesNoEventCutShort) {
  Analytics analytics(file);
  analytics.collectionEnabled = true;
  analytics.LogEvent("A", 1);
  const auto whole = ReadFile(file);
  {
    // Leaves room for 10 bytes, less than the line for B, so the write can stop in the middle.
    // What was written of it must be taken back, or C would be joined to a torn line.
    const DiskFull full(std::filesystem::file_size(file) + 10);
    analytics.LogEvent("B", 2);
  }
  EXPECT_TRUE(logged.Warning("cannot be written: File too large"));
  EXPECT_EQ(ReadFile(file), whole);
  Analytics next(file);
  next.collectionEnabled = true;
  next.LogEvent("C", 3);
  EXPECT_EQ(ReadFile(file)->find("\"B\""), std::string::npos);
  EXPECT_EQ(std::ranges::count(*ReadFile(file), '\n'), 2);
}

TEST_F(PlatformTest, ALinkedEventFileIsNotFollowed) {
  const std::string victim = folder.path + "/elsewhere";
  ReplaceFile(victim, "untouched");
  // Written and removed again so that the folder exists for the link.
  ReplaceFile(file, "");
  std::filesystem::remove(file);
  std::filesystem::create_symlink(victim, file);
  Analytics analytics(file);
  analytics.collectionEnabled = true;
  analytics.LogEvent("A", 1);
  EXPECT_TRUE(logged.Warning("cannot be written"));
  EXPECT_EQ(ReadFile(victim), "untouched");
}

TEST_F(PlatformTest, NotificationsExpireWhileClosedAndAreShownWhileRunning) {
  {
    Notifications earlier(file);
    earlier.Initialize({{"game"}}, 0);
    EXPECT_FALSE(earlier.Schedule({"stray", "", "unknown", 10}));
    earlier.Schedule({"forgotten", "", "game", 10});
    earlier.Schedule({"missed", "", "game", 10, 1, true});
    earlier.Schedule({"seen", "", "game", 30, 1, true});
    earlier.Schedule({"refused", "", "game", 40, 1, true});
  }
  std::promise<bool> daemon;
  std::string heard;
  // Assigning a fresh promise for each notification lets the test decide when, and how, the daemon
  // answers the latest one.
  Notifications later(file, [&](auto&) { return (daemon = {}).get_future(); });
  later.onDelivered = [&](auto& each) { heard += "+" + each.title; };
  later.onExpired = [&](auto& each) { heard += "-" + each.title; };
  // Starting at 20 finds the one due at 10 already past. The one due at 30 is sent but counts as
  // delivered only once the answer is in, and the one due at 40 is turned down and expires.
  later.Initialize({{"game"}}, 20);
  later.Update(30);
  EXPECT_EQ(heard, "-missed") << "the daemon has not answered yet";
  daemon.set_value(true);
  later.Update(31);
  later.Update(40);
  daemon.set_value(false);
  later.Update(41);
  EXPECT_EQ(heard, "-missed+seen-refused");
  EXPECT_EQ(ReadFile(file), "[]\n");
}

TEST_F(PlatformTest, RemindersReachTheDesktopAsPlainText) {
  // The body already holds an escaped ampersand, which must be escaped again, because the input is
  // plain text and not markup.
  const Notification shown = AsMarkup({"<b>Mum & Baba</b>", "a < b > c &amp; \"d\" 'e'"});
  EXPECT_EQ(shown.title, "&lt;b&gt;Mum &amp; Baba&lt;/b&gt;");
  EXPECT_EQ(shown.body, "a &lt; b &gt; c &amp;amp; &quot;d&quot; &apos;e&apos;");
}

TEST_F(PlatformTest, ADamagedScheduleIsDropped) {
  // One is cut short, one is an object instead of a list, and one has a title of the wrong type.
  for (const char* damaged : {"[{\"ti", "{}", "[{\"title\": 3}]"}) {
    ReplaceFile(file, damaged);
    Notifications notifications(file);
    notifications.Initialize({}, 0);
    EXPECT_TRUE(notifications.pending().empty());
    EXPECT_TRUE(logged.Warning("is damaged")) << damaged;
  }
}

}  // namespace
}  // namespace tarnwick
