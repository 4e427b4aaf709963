/*
 * Checks the binary field formats and the ordered and keyed collections. The stream tests write
 * fields with BinaryWriter and hand the bytes to BinaryReader, which must read them in the order
 * in which they were written, as nothing in the stream marks a field's type. The dictionary tests
 * start from the three entries of the Ordered fixture, which GoogleTest builds afresh for each
 * test. Within a test the steps build on each other, so an expectation depends on the changes made
 * before it.
 */
#include <gmock/gmock.h>

#include "foundation/collections/list_extensions.h"
#include "foundation/collections/untyped_dictionary.h"
#include "foundation/streams/binary_extensions.h"
#include "foundation/streams/four_cc.h"
#include "support/test_engine.h"

namespace {

using namespace Common;
using namespace Common::Collections::Generic;
using namespace Common::ExtensionMethods;
using namespace BinaryReaderExtensions;
using namespace BinaryWriterExtensions;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(BinaryFields, HaveTheirFixedLayout) {
  BinaryWriter writer;
  WriteInt24(writer, -2);
  WriteUInt24(writer, 0xABCDEF);
  // A float is scaled from its range to the whole integer range and truncated: 0.5 * 65535 =
  // 32767.5 is stored as 32767, or FF 7F with the low byte first.
  WriteFloat16(writer, 0.5f, 0, 1);
  // Values outside the range are clamped to its ends, so 11 is stored as 255 and reads back as 10.
  WriteFloat8(writer, 11, Range{0, 10});
  WriteFloat16(writer, -1, Range{0, 10});
  // The length byte counts characters, not bytes: 2 here, followed by five bytes of UTF-8. The
  // null-terminated form instead stores one byte per character, E9 for é.
  WriteCString(writer, "é€");
  WriteNullTerminatedString(writer, "é");
  // After a four-byte count, each key is stored as its difference from the one before, in two
  // bytes: 2 - 0 = 2, then 65537 - 2 = 65535, the largest that fits.
  WriteSortedDictionary(writer, {{2, "a"}, {65537, ""}});
  EXPECT_EQ(writer.bytes(), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0xFF, 0x7F, 0xFF, 0,
                                                  0,    2,    0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xE9, 0,    2,
                                                  0,    0,    0,    2,    0,    'a',  0,    0xFF, 0xFF, 0}));
  Write(writer, Vec3{1, 2, 3});

  BinaryReader reader{writer.bytes()};
  EXPECT_EQ(ReadInt24(reader), -2);
  EXPECT_EQ(ReadUInt24(reader), 0xABCDEF);
  EXPECT_FLOAT_EQ(ReadFloat16(reader, 0, 1), 32767.0f / 65535);
  EXPECT_EQ(ReadFloat8(reader, Range{0, 10}), 10);
  EXPECT_EQ(ReadFloat16(reader, Range{0, 10}), 0);
  EXPECT_EQ(ReadCString(reader), "é€");
  EXPECT_EQ(ReadNullTerminatedString(reader), "é");
  // An empty string is stored as its terminator alone and comes back as nullopt, so the two can't
  // be told apart after a round trip.
  EXPECT_THAT(ReadDictionary(reader),
              testing::UnorderedElementsAre(testing::Pair(2, "a"), testing::Pair(65537, std::nullopt)));
  EXPECT_EQ(ReadVector3(reader), Vec3(1, 2, 3));
  EXPECT_THROW(ReadCString(reader), EndOfStreamError);
}

TEST(BinaryFields, RefuseWhatCouldNotBeReadBack) {
  const Testing::LogCapture log;
  BinaryWriter writer;
  const std::string longest(255, 'x');
  EXPECT_THROW(WriteInt24(writer, 8388608), ArgumentOutOfRangeError);
  EXPECT_THROW(WriteInt24(writer, -8388609), ArgumentOutOfRangeError);
  EXPECT_THROW(WriteUInt24(writer, 16777216), ArgumentOutOfRangeError);
  // The gap of 65536 is one more than two bytes can hold. The first entry is fine, so this also
  // shows that the whole dictionary is checked before anything is written.
  EXPECT_THROW(WriteSortedDictionary(writer, {{1, "a"}, {65537, "b"}}), ArgumentOutOfRangeError);
  EXPECT_THROW(WriteSortedDictionary(writer, {{1, "a"}, {2, longest + 'x'}}), ArgumentOutOfRangeError);
  // A character is one byte: one whose code does not fit would come back as another.
  for (const char* text : {"aĀb", "Łx", "€", "x😀"}) {
    EXPECT_THROW(WriteNullTerminatedString(writer, text), ArgumentOutOfRangeError) << text;
  }
  EXPECT_THROW(WriteSortedDictionary(writer, {{1, "Ł"}}), ArgumentOutOfRangeError);
  // A refused write must leave no bytes behind, or whatever is written next would be read from the
  // wrong place.
  EXPECT_TRUE(writer.bytes().empty());
  EXPECT_EQ(log.Count("Index difference of too big for a short: 65536"), 1);

  WriteNullTerminatedString(writer, longest);
  WriteNullTerminatedString(writer, "ÿé");
  // WriteCString cuts text to the 255 characters its length byte can count, where the
  // null-terminated form throws.
  WriteCString(writer, longest + "cut");
  BinaryReader reader{writer.bytes()};
  EXPECT_EQ(ReadNullTerminatedString(reader), longest);
  EXPECT_EQ(ReadNullTerminatedString(reader), "ÿé");
  EXPECT_EQ(ReadCString(reader), longest);
  EXPECT_EQ(reader.remaining(), 0);
}

TEST(BinaryFields, DoNotTrustTheStream) {
  // The first stream claims FFFFFFFF entries but holds one; the second promises one character and
  // ends two bytes into a three-byte one. Both must end in an error, not in a huge allocation or a
  // read past the end.
  BinaryReader boastful{{0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 'a', 0}}, cutShort{{1, 0xE2, 0x82}};
  EXPECT_THROW(ReadDictionary(boastful), EndOfStreamError);
  EXPECT_THROW(ReadCString(cutShort), EndOfStreamError);
  // The two calls before the last may use up at most 256 of these 259 bytes between them, or the
  // final read of three would run off the end. So the refused read must not consume its 257.
  BinaryReader endless{std::vector<uint8_t>(259, 'x')};
  EXPECT_THROW(ReadCharsToString(endless, 257), IndexOutOfRangeError);
  EXPECT_EQ(ReadNullTerminatedString(endless), std::nullopt);
  EXPECT_EQ(ReadCharsToString(endless, 3), "xxx");
  EXPECT_THROW(BinaryReaderFromResource("JSON/none"), MissingObjectError);
}

TEST(FourCC, PutsTheFirstCharacterLowest) {
  const FourCC code = "RIFF";
  EXPECT_TRUE(code == "RIFF" && code != "WAVE" && code == FourCC{0x46464952} && code == 0x46464952U);
  EXPECT_EQ(code.ToString(), "[FourCC: value=1179011410 (RIFF)]");
  EXPECT_THROW(FourCC{"RI"}, IndexOutOfRangeError);
}

struct Ordered : testing::Test {
  Ordered() {
    // The keys are deliberately neither in order nor in reverse, so insertion order can be told
    // from sorted order.
    for (const auto& entry : {std::pair{"c"s, 1}, {"a", 3}, {"b", 2}}) letters.Add(entry);
  }
  OrderedDictionary<std::string, int> letters;
};

TEST_F(Ordered, EntriesAreReachedByKeyAndByPosition) {
  letters.Insert(1, "d", 4);
  letters["a"] = 9;
  // Position marks an index as such, so it can't be taken for a key. An assignment to an unknown
  // key appends it: "e" gets the 4 of "d".
  letters["e"] = letters[Position{1}];
  letters[Position{0}] = 7;
  EXPECT_THAT(letters.Keys(), ElementsAre("c", "d", "a", "b", "e"));
  EXPECT_THAT(letters.Values(), ElementsAre(7, 4, 9, 2, 4));

  // Removing a pair needs both key and value to match; "e" holds 4, so asking for 5 removes
  // nothing.
  EXPECT_FALSE(letters.Remove(std::pair{"e"s, 5}) || letters.Remove("z") || letters.TryGetValue("z"));
  EXPECT_TRUE(letters.Remove(std::pair{"e"s, 4}));
  letters.RemoveAt(1);
  EXPECT_FALSE(letters.ContainsKey("d") || letters.ContainsValue(4));
  letters.SortKeys();
  EXPECT_EQ(letters.IndexOf("c"), 2);
  EXPECT_EQ(letters.TryGetValue("c"), 7);
  // At this point a is 9, b is 2 and c is 7, so ordering by value gives b, c, a.
  letters.SortValues(DuplicateKeyComparer<int>{});
  EXPECT_THAT(letters.Keys(), ElementsAre("b", "c", "a"));
}

TEST_F(Ordered, MisuseIsReportedAndChangesNothing) {
  const auto fails = [](const char* message) { return ThrowsMessage<ArgumentError>(StrEq(message)); };
  EXPECT_THAT([&] { letters.GetValue("z"); }, fails("The given key is not present in the dictionary: z"));
  EXPECT_THAT([&] { letters.RemoveAt(-1); }, fails("The index was outside the bounds of the dictionary: -1"));
  EXPECT_THAT([&] { letters.SetItem(3, 0); }, fails("The index is outside the bounds of the dictionary: 3"));
  EXPECT_THROW(letters.Add("a", 0), ArgumentError);
  EXPECT_THROW(letters.Insert(4, "z", 0), ArgumentOutOfRangeError);
  EXPECT_THROW(letters.SortKeys(nullptr), ArgumentNullError);
  // The extra parentheses keep the macro from splitting its argument at the comma between the
  // template arguments.
  EXPECT_THROW((OrderedDictionary<int*, int>{}.Add(nullptr, 1)), ArgumentNullError);
  std::vector<std::pair<std::string, int>> copies(4);
  // Three entries from index 2 need five slots and there are four. From index 1 they just fit, and
  // the last one copied shows that the failed calls left the entries alone.
  EXPECT_THROW(letters.CopyTo(copies, 2), ArgumentError);
  letters.CopyTo(copies, 1);
  EXPECT_EQ(copies.back(), std::pair("b"s, 2));
  EXPECT_THROW(for (const auto& entry : letters) letters.Remove(entry), InvalidOperationError);
}

TEST_F(Ordered, ACopyCanHaveItsOwnIdeaOfEqualKeys) {
  const auto initial = [](const std::string& key) { return size_t(std::tolower(key[0])); };
  // Equality and hash both come from the same function, so keys that compare equal also hash
  // alike, as a hashed lookup requires.
  const EqualityComparer<std::string> anyCase{[=](auto& a, auto& b) { return initial(a) == initial(b); },
                                              initial};
  OrderedDictionary<std::string, int> copy{letters, anyCase};
  copy["A"] = 8;
  EXPECT_THAT(copy.Values(), ElementsAre(1, 8, 2));
  EXPECT_EQ(letters.GetValue("a"), 3);
  // The source still tells "a" from "A" and takes both; copying it under the looser comparer then
  // makes them the same key, which is refused.
  letters.Add("A", 0);
  EXPECT_THROW((OrderedDictionary<std::string, int>{letters, anyCase}), ArgumentError);
}

TEST_F(Ordered, TheUntypedViewChecksTypesAndForwards) {
  // The view works on the dictionary it was given, not on a copy, so its changes show up in
  // letters.
  UntypedDictionary view{letters};
  // The s suffix matters: the key must arrive as a std::string, the dictionary's own key type.
  view.Insert(0, "z"s, 26);
  view.Remove("a"s);
  view.SetValueAt(1, 5);
  EXPECT_THROW(view.Add(1, 1), InvalidCastError);
  // Types must match exactly: a double is refused, not narrowed to int.
  EXPECT_THROW(view.SetValue("b"s, 1.5), InvalidCastError);
  EXPECT_THAT(letters.Values(), ElementsAre(26, 5, 2));
  std::vector<std::any> copies(3);
  view.CopyTo(copies, 0);
  EXPECT_EQ(std::any_cast<int>(std::any_cast<DictionaryEntry>(copies[2]).value), 2);

  DictionaryEnumerator entries = view.GetEnumerator();
  EXPECT_THROW(entries.Key(), InvalidOperationError);
  ASSERT_TRUE(entries.MoveNext() && entries.MoveNext());
  // Reset goes back to before the first entry, so MoveNext is needed again before Key can be read.
  entries.Reset();
  ASSERT_TRUE(entries.MoveNext());
  EXPECT_EQ(std::any_cast<std::string>(entries.Key()), "z");
  view.Clear();
  // Any enumerator obtained before the dictionary was cleared must fail, not walk entries that are
  // gone.
  EXPECT_THROW(entries.MoveNext(), InvalidOperationError);

  OrderedDictionary<int, std::shared_ptr<int>> pointers;
  // An empty value stands for null where the value type is a pointer, and is stored as such.
  UntypedDictionary{pointers}.Add(1, {});
  EXPECT_EQ(pointers.GetValue(1), nullptr);
}

TEST(KeyedCollection, KeepsItsIndexInStepWithItsItems) {
  using Words = KeyedCollection2<char, std::string>;
  EXPECT_THROW(Words{nullptr}, ArgumentNullError);
  Words words{[](const std::string& word) { return word[0]; }};
  for (const char* word : {"neon", "argon", "xenon"}) words.Add(word);
  // The first letter is the key, and argon already holds 'a', so neon can't be replaced by
  // astatine.
  EXPECT_THROW(words.SetItem(0, "astatine"), ArgumentError);
  // Replacing xenon must also drop its key 'x' and enter 'h', or the lookups below would find the
  // wrong items.
  words.SetItem(2, "helium");
  words.Sort();
  EXPECT_EQ(words.IndexOf("neon"), 2);
  EXPECT_EQ(words['h'], "helium");
  EXPECT_THROW(words['x'], KeyNotFoundError);
}

TEST(ListExtensions, KeepAListSorted) {
  std::vector list{1, 3, 5};
  // Each item goes in at its sorted place, and a duplicate is kept: the second 3 lands beside the
  // first.
  for (const int item : {4, 0, 6, 3}) ListExtensions::Insert(list, item);
  // Growing from seven items to eight appends a default value, here 0, without regard to the
  // order.
  ListExtensions::Resize(list, 8);
  EXPECT_THAT(list, ElementsAre(0, 1, 3, 3, 4, 5, 6, 0));
}

}  // namespace
