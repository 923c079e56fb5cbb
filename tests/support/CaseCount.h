#pragma once

// How many cases a randomised test tries, told in one place. Under the sanitizers, which run the
// code several times slower, a test tries the first cases of the same seeded sequence, each with
// every assertion it has in a normal build.
constexpr int CaseCount(int full) {
#ifdef CORVID_SANITIZED
    return full / 8 > 0 ? full / 8 : 1;
#else
    return full;
#endif
}
