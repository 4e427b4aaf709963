/*
 * Picks table sizes from a fixed list of primes while that reaches far enough, and searches odd
 * numbers by trial division beyond it.
 */
#include "foundation/collections/prime_helper.h"

#include <algorithm>
#include <climits>

#include "engine/core/errors.h"

namespace Common {

bool PrimeHelper::IsPrime(int candidate) {
  if (candidate % 2 == 0) return candidate == 2;
  // Dividing instead of squaring the divisor cannot overflow. For 49 the last divisor tried is 7,
  // as 7 <= 49 / 7.
  for (int divisor = 3; divisor <= candidate / divisor; divisor += 2) {
    if (candidate % divisor == 0) return false;
  }
  return true;
}

int PrimeHelper::GetPrime(int min) {
  if (min < 0) throw Engine::ArgumentError("min < 0");
  if (min <= Primes.back()) return *std::ranges::lower_bound(Primes, min);
  for (int candidate = min | 1; candidate < INT_MAX; candidate += 2) {
    if (IsPrime(candidate) && (candidate - 1) % 101 != 0) return candidate;
  }
  return min;
}

int PrimeHelper::ExpandPrime(int oldSize) {
  constexpr int kiLargestCapacity = 2146435069;
  if (oldSize >= kiLargestCapacity) throw Engine::ArgumentError("the table cannot grow any further");
  // Doubling only up to half the limit keeps the product within int. A full table of 3 asks for 6
  // and gets 7.
  return oldSize > kiLargestCapacity / 2 ? kiLargestCapacity : GetPrime(2 * oldSize);
}

}  // namespace Common
