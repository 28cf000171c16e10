#include <gtest/gtest.h>

#include "platform/archive.h"

using namespace platform;

namespace {
Bytes StringBytes(std::size_t n) {
    ArchiveWriter w;
    w.WriteRawString(std::string(n, 'a'));
    return w.bytes();
}
}  // namespace

TEST(Archive, StringPrefixes) {
    struct Case { std::size_t length; Bytes prefix; };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        const Bytes b = StringBytes(c.length);
        ASSERT_EQ(b.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(b.begin(), b.begin() + c.prefix.size()), c.prefix) << c.length;
        ArchiveReader r(b);
        EXPECT_EQ(r.ReadRawString().size(), c.length);
        EXPECT_TRUE(r.ok());
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(Archive, NumbersAreLittleEndianAndIeee) {
    ArchiveWriter w;
    w.WriteInt32(-2);
    w.WriteDouble(1.5);
    w.WriteString("КОм");
    const Bytes expected = {0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0x03, 0xCA, 0xCE, 0xEC};
    EXPECT_EQ(w.bytes(), expected);
    ArchiveReader r(w.bytes());
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadDouble(), 1.5);
    EXPECT_EQ(r.ReadString(), "КОм");
    EXPECT_TRUE(r.ok());
}

TEST(Archive, Utf16MarkerOnReading) {
    // 0xFF 0xFFFE, then a prefix of 3 UTF-16 units: "Ом!"
    const Bytes b = {0xFF, 0xFE, 0xFF, 0x03, 0x1E, 0x04, 0x3C, 0x04, 0x21, 0x00, 0x07};
    ArchiveReader r(b);
    EXPECT_EQ(r.ReadString(), "Ом!");
    EXPECT_EQ(r.ReadByte(), 0x07);
    EXPECT_TRUE(r.ok());
}

TEST(Archive, TruncatedAndOversizedInputsAreReadErrors) {
    const Bytes cases[] = {
        {0x05, 'a', 'b'},                         // length beyond the end
        {0xFF, 0x10},                             // cut inside the 16-bit prefix
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // 32-bit length of 2 GiB with nothing behind it
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // the 64-bit escape
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x01},  // a second UTF-16 marker
        {0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00},     // UTF-16 text cut short
    };
    for (const auto& b : cases) {
        ArchiveReader r(b);
        EXPECT_EQ(r.ReadString(), "");
        EXPECT_TRUE(r.failed());
        EXPECT_EQ(r.ReadInt32(), 0);  // errors are sticky
    }
    ArchiveReader shortInt(Bytes{1, 2, 3});
    EXPECT_EQ(shortInt.ReadInt32(), 0);
    EXPECT_TRUE(shortInt.failed());
}

TEST(Archive, CountsMustFitTheBytesLeft) {
    ArchiveWriter w;
    w.WriteInt32(1000000);
    w.WriteInt32(7);
    ArchiveReader r(w.bytes());
    EXPECT_EQ(r.ReadCount(1), 0);
    EXPECT_TRUE(r.failed());

    ArchiveWriter neg;
    neg.WriteInt32(-1);
    ArchiveReader rn(neg.bytes());
    EXPECT_EQ(rn.ReadCount(1), 0);
    EXPECT_TRUE(rn.failed());

    ArchiveWriter fits;
    fits.WriteInt32(2);
    fits.WriteInt32(0);
    fits.WriteInt32(0);
    ArchiveReader rf(fits.bytes());
    EXPECT_EQ(rf.ReadCount(4), 2);
    EXPECT_TRUE(rf.ok());
}

TEST(Archive, WriterRefusesTextOutside1251) {
    ArchiveWriter w;
    w.WriteString("日");
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(w.bytes(), (Bytes{0x01, '?'}));
}

TEST(Archive, PeekingAndReadingStringsInPlace) {
    ArchiveWriter w;
    w.WriteString("");
    w.WriteString("КТ315");
    w.WriteString("");
    w.WriteString(std::string(300, 'x'));  // a three-byte length prefix
    const Bytes bytes = w.bytes();
    ArchiveReader r = ArchiveReader::Borrowing(bytes.data(), bytes.size());
    EXPECT_EQ(r.CountNonEmptyStrings(4), 2u);
    EXPECT_EQ(r.CountNonEmptyStrings(5), 5u) << "past the end: the count of strings asked, the read finds the damage";
    EXPECT_EQ(r.Position(), 0u) << "peeking does not move";
    EXPECT_TRUE(r.SkipEmptyString());
    EXPECT_FALSE(r.SkipEmptyString());
    std::string text = "left over from before";
    r.ReadStringInto(text);
    EXPECT_EQ(text, "КТ315");
    EXPECT_TRUE(r.SkipEmptyString());
    r.ReadStringInto(text);
    EXPECT_EQ(text, std::string(300, 'x'));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.SkipEmptyString());
    r.ReadStringInto(text);
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(r.failed());

    // a wide string read in place, and a length beyond the end
    const Bytes wide = {0xFF, 0xFE, 0xFF, 0x02, 0x1A, 0x04, 0x22, 0x04};
    ArchiveReader rw(wide);
    EXPECT_EQ(rw.CountNonEmptyStrings(1), 1u);
    rw.ReadStringInto(text);
    EXPECT_EQ(text, "КТ");
    const Bytes cut = {0x05, 'a', 'b'};
    ArchiveReader rc = ArchiveReader::Borrowing(cut.data(), cut.size());
    rc.ReadStringInto(text);
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(rc.failed());
}
