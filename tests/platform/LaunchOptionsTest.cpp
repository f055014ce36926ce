/*
 * Parses command lines and checks that accepted options replace only the facts they name, while an
 * unknown, incomplete or malformed one makes the whole line refused.
 */
#include "platform/LaunchOptions.h"
#include "support/TestEnvironment.h"

TEST(LaunchOptionsTest, ReplaceTheFactsThatTheyName)
{
    const QString url = "rezazizerer://downloadEpub?a=%u1234";
    // An option's value may follow an equals sign or be the next argument. The site comes out in
    // lower case and without its final slash.
    const auto options = LaunchOptions::parse(
        {"--os", "ios", "--size=375x667", "--site", "library=https://Books.example/", url});
    ASSERT_EQ(options.action, LaunchOptions::Action::Run);
    EXPECT_EQ(options.url, url);
    EXPECT_EQ(options.sites.library, "https://books.example");
    EXPECT_EQ(options.sites.home, Sites::compiledIn().home);

    const ScreenFacts facts =
        options.applyTo({.osDescription = "Mac 14", .resolution = {3000, 2000}, .dpi = 110});
    EXPECT_EQ(facts.versionText, "IOS");
    EXPECT_EQ(facts.resolution, QSize(375, 667));
    // No `--dpi` was given, so the detected value stays.
    EXPECT_EQ(facts.dpi, 110);
}

TEST(LaunchOptionsTest, ABadOneIsRefused)
{
    for (const char *line : {"--os", "--os linux", "--size 10", "--size 0x0", "--dpi many", "--dpi nan",
                             "--storage", "--site shop=http://a", "--site home=http://a/path",
                             "--site home=file:///a", "--colour red", "book.epub"})
        EXPECT_EQ(LaunchOptions::parse(QString(line).split(' ')).action, LaunchOptions::Action::Refuse)
            << line;
}
