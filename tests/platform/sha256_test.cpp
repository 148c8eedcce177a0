#include "platform/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace vardun {
namespace {

// The digests are the names of the contents in every stored history: they
// must stay those of the standard, whatever library computes them. The
// published test vectors, from empty to a million bytes across many blocks.
TEST(Sha256, GivesTheStandardDigests) {
  const struct {
    std::string bytes;
    const char* hex;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sha256Hex(c.bytes), c.hex) << c.bytes.size() << " bytes";
    EXPECT_TRUE(IsSha256Hex(c.hex));
  }
  for (const char* notHex :
       {"", "abc", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855",
        "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b85g"})
    EXPECT_FALSE(IsSha256Hex(notHex)) << notHex;
}

}  // namespace
}  // namespace vardun
