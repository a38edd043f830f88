#include "store/protocol/package_link.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> nameOf(const QString &link)
{
    return plum::packageNameOf(QUrl(link), QUrl(u"http://shop.test/plum/download/"_s));
}

} // namespace

TEST(PackageLink, AFileBelowTheDownloadBaseIsAPackage)
{
    EXPECT_EQ(nameOf(u"http://shop.test/plum/download/notes.wfp"_s), u"notes"_s);
    EXPECT_EQ(nameOf(u"http://shop.test/plum/download/notes.wfp?v=2#top"_s), u"notes"_s);
    EXPECT_EQ(nameOf(u"http://shop.test/plum/download/more/notes.wfp"_s), u"notes"_s);
}

TEST(PackageLink, ANameIsDecodedAndKeepsItsDots)
{
    EXPECT_EQ(nameOf(u"http://shop.test/plum/download/%E4%BD%A0.wfp"_s), u"你"_s);
    EXPECT_EQ(nameOf(u"http://shop.test/plum/download/a.b.wfp"_s), u"a.b"_s);
}

TEST(PackageLink, OtherLinksAreNone)
{
    for (const char *link : {"http://shop.test/plum/download/notes.zip",
             "http://shop.test/plum/download/notes.WFP", "http://shop.test/plum/notes.wfp",
             "http://other.test/plum/download/notes.wfp", "https://shop.test/plum/download/notes.wfp",
             "http://shop.test:81/plum/download/notes.wfp", "http://shop.test/plum/download/../notes.wfp",
             "http://shop.test/plum/download/.wfp", "file:///plum/download/notes.wfp", ""})
        EXPECT_FALSE(nameOf(QString::fromLatin1(link))) << link;
}

TEST(PackageLink, SlashesAndDotsBehindPercentSignsAreRefused)
{
    for (const char *rest : {"..%2Fnotes.wfp", "..%2fnotes.wfp", "..%5Cnotes.wfp", "%2e%2e%2Fnotes.wfp",
             "more%2Fnotes.wfp", "more/..%2F..%2Fnotes.wfp", "%2e%2e/notes.wfp", "..%2F/notes.wfp"})
        EXPECT_FALSE(nameOf(u"http://shop.test/plum/download/"_s + QLatin1StringView(rest))) << rest;
    EXPECT_FALSE(nameOf(u"http://shop.test/plum%2Fdownload/notes.wfp"_s));
}

TEST(PackageLink, AnAddressWithAPasswordIsNone)
{
    EXPECT_FALSE(nameOf(u"http://me:word@shop.test/plum/download/notes.wfp"_s));
}

TEST(PackageLink, ANameThatRunsBackwardsIsNone)
{
    EXPECT_FALSE(nameOf(u"http://shop.test/plum/download/a%E2%80%AEb.wfp"_s)); // U+202E
    EXPECT_FALSE(plum::isPackageName(u"a\u2066b"));
}

TEST(PackageLink, WhatIsBelowTheDownloadBaseIsNoPage)
{
    const QUrl base(u"http://shop.test/plum/download/"_s);
    EXPECT_TRUE(plum::isBelowDownloads(QUrl(u"http://shop.test/plum/download/..%2Fnotes.wfp"_s), base));
    EXPECT_TRUE(plum::isBelowDownloads(QUrl(u"http://shop.test/plum/download/index.json"_s), base));
    EXPECT_FALSE(plum::isBelowDownloads(QUrl(u"http://shop.test/plum/apps/notes/"_s), base));
}

TEST(PackageLink, ANameThatIsNoFolderNameIsNone)
{
    for (const char *name :
        {"a%5Cb", "..%5Cb", "a%3Ab", "a%2A", "a%3F", "%22", "a%3C", "a%3E", "a%7C", "a%00", "a%0A"})
        EXPECT_FALSE(nameOf(u"http://shop.test/plum/download/%1.wfp"_s.arg(QLatin1StringView(name)))) << name;
    EXPECT_FALSE(plum::isPackageName(u"."));
    EXPECT_FALSE(plum::isPackageName(u".."));
}
