/*
 * Turns JSON text into a tree of Json nodes and back. The nlohmann library parses, and a recursive
 * converter copies its result into nodes that hold their own key, text and integer. Lookups answer
 * with a reference into the tree or to one shared empty node.
 */
#include "engine/resources/json.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace Engine {
namespace {

// Lookups return references, so a miss needs a node that outlives the call. Looking further into
// it gives the same node, so a chain of lookups needs no checks between.
const Json kMissing;
// Nodes are built and destroyed by recursion, which a hostile text could otherwise overflow.
constexpr int kiDeepestNesting = 64;

// The number must fill the whole text: "3.9" gives 3, while "12px" gives 0. The range is checked
// first because converting a double that does not fit an int is undefined.
int wholePartOf(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const bool isNumber = std::from_chars(text.data(), end, number).ptr == end;
  return isNumber && number >= INT_MIN && number <= INT_MAX ? int(number) : 0;
}

std::string inQuotes(const std::string& text) {
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

struct Json::Converter {
  static Json From(const nlohmann::json& source, int depth = 0) {
    // The outermost value has depth 0, so a value at depth 64 is still taken and one at 65 is
    // refused.
    if (depth > kiDeepestNesting) throw FormatError("JSON is nested too deeply");
    Json node;
    if (source.is_structured()) {
      node.meKind = source.is_array() ? Kind::Array : Kind::Object;
      for (auto child = source.begin(); child != source.end(); ++child) {
        node.maChildren.push_back(From(*child, depth + 1));
        // Only object iterators have a key; asking an array's iterator for one throws.
        if (node.isObject()) node.maChildren.back().msKey = child.key();
      }
    } else if (!source.is_null()) {
      node.meKind = source.is_string() ? Kind::Text : Kind::Literal;
      node.msText = source.is_string() ? source.get<std::string>() : source.dump();
      node.miInteger = wholePartOf(node.msText);
    }
    return node;
  }
};

std::optional<Json> Json::Parse(std::string_view text) {
  // With exceptions turned off, malformed text comes back as a discarded value.
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  try {
    return Converter::From(parsed);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

Json Json::ArrayOf(std::span<const std::string> texts) {
  auto array = nlohmann::json::array();
  for (const std::string& text : texts) array.push_back(text);
  return Converter::From(array);
}

const Json& Json::operator[](int index) const {
  return index >= 0 && index < count() ? maChildren[size_t(index)] : kMissing;
}

const Json& Json::operator[](std::string_view key) const {
  const auto member = std::ranges::find(maChildren, key, &Json::msKey);
  // Elements of an array have no key, so without isObject() an empty key would find the first of
  // them.
  return isObject() && member != maChildren.end() ? *member : kMissing;
}

std::string Json::ToString() const {
  if (isEmpty()) return "null";
  if (isText()) return inQuotes(msText);
  if (meKind == Kind::Literal) return msText;
  std::string inside;
  for (const Json& child : maChildren) {
    // Even an empty child writes "null", so inside is empty only before the first child.
    if (!inside.empty()) inside += ',';
    if (isObject()) inside += inQuotes(child.msKey) + ':';
    inside += child.ToString();
  }
  return isArray() ? '[' + inside + ']' : '{' + inside + '}';
}

}  // namespace Engine
