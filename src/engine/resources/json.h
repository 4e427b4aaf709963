// A JSON value. Reading is forgiving: whatever is missing is an empty node, which has no text, counts as
// 0, has no elements and equals no text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Json {
 public:
  Json() = default;
  // Nothing if the text is malformed.
  static std::optional<Json> Parse(std::string_view text);
  static Json ArrayOf(std::span<const std::string> texts);

  bool isEmpty() const { return meKind == Kind::Empty; }  // So is null.
  bool isText() const { return meKind == Kind::Text; }
  bool isArray() const { return meKind == Kind::Array; }
  bool isObject() const { return meKind == Kind::Object; }

  // The elements of an array, or the members of an object in the order of their keys.
  int count() const { return int(maChildren.size()); }
  auto begin() const { return maChildren.begin(); }
  auto end() const { return maChildren.end(); }
  const Json& operator[](int index) const;
  const Json& operator[](std::string_view key) const;
  // Under which this node stands in its object.
  const std::string& key() const { return msKey; }

  // A string's contents, or a number or boolean as written; otherwise the empty text.
  const std::string& text() const { return msText; }
  // A number or a string of digits, without its fraction; otherwise, or if it does not fit, 0.
  int integer() const { return miInteger; }
  bool operator==(std::string_view other) const {
    return (isText() || meKind == Kind::Literal) && msText == other;
  }

  // Compact: no spaces.
  std::string ToString() const;

 private:
  enum class Kind { Empty, Literal, Text, Array, Object };
  struct Converter;

  Kind meKind = Kind::Empty;
  int miInteger = 0;
  std::string msKey;
  std::string msText;
  std::vector<Json> maChildren;
};

}  // namespace Engine
