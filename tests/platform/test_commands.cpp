#include <gtest/gtest.h>

#include "platform/commands.h"
#include "platform/host.h"
#include "platform/notifier.h"

using namespace platform;

TEST(Commands, RoutesToTheFirstTargetAndPassesStatesOn) {
    CommandTarget view, frame;
    int viewRuns = 0, frameRuns = 0;
    view.OnCommand(100, [&] { ++viewRuns; });
    frame.OnCommand(100, [&] { ++frameRuns; });
    frame.OnCommand(200, [&] { ++frameRuns; });
    bool frameSaw = false;
    view.OnUpdate(100, [](CmdUI& ui) { ui.SetCheck(true); ui.ContinueRouting(); });
    frame.OnUpdate(100, [&](CmdUI& ui) { frameSaw = true; EXPECT_TRUE(ui.checked); });
    view.OnUpdate(300, [](CmdUI& ui) { ui.Enable(false); });
    frame.OnUpdate(300, [&](CmdUI&) { ADD_FAILURE() << "routing should stop at the view"; });

    CommandRouter router;
    router.AddTarget(&view);
    router.AddTarget(&frame);
    EXPECT_TRUE(router.Execute(100));
    EXPECT_TRUE(router.Execute(200));
    EXPECT_FALSE(router.Execute(999));
    EXPECT_EQ(viewRuns, 1);
    EXPECT_EQ(frameRuns, 1);

    EXPECT_TRUE(router.Update(100).checked);
    EXPECT_TRUE(frameSaw);
    EXPECT_FALSE(router.Update(300).enabled);
    EXPECT_TRUE(router.Update(200).enabled);   // a handler and no state handler
    EXPECT_FALSE(router.Update(999).enabled);  // nothing handles it
}

TEST(Notifier, DamagedFilesAreReportedOnce) {
    RecordingNotifier rec;
    ResetDamagedFileReports();
    ReportDamagedFile("Base/Tranz.dan");
    ReportDamagedFile("Base/Tranz.dan");
    ReportDamagedFile("Base/Diod.dan");
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_NE(rec.messages[0].text.find("Tranz.dan"), std::string::npos);
    EXPECT_EQ(rec.messages[0].icon, MB_ICONWARNING);
}

TEST(Links, OnlyBuiltInSchemes) {
    EXPECT_TRUE(IsAllowedLink("https://example.org/ralvik"));
    EXPECT_TRUE(IsAllowedLink("mailto:someone@example.org?subject=Ralvik%209.6"));
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "http://", "ftp://x", "http://a b",
                             "/usr/bin/xterm", ""};
    for (const char* u : refused) EXPECT_FALSE(IsAllowedLink(u)) << u;
}
