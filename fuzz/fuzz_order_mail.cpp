// A player's mail on any bytes: read with GMime into its text and its
// attachment, cut into the order sections, and every filed line put into
// the game's code page, as `vardun orders` does before it writes a file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mail_reading.h"
#include "rules/order_sections.h"
#include "turn/order_filing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  vardun::MailLimits limits;
  limits.maxBytes = 1u << 20;
  const vardun::IncomingMail mail =
      vardun::ReadIncomingMail(std::string_view(reinterpret_cast<const char*>(data), size), limits);
  for (const auto* lines : {&mail.lines, &mail.attachmentLines}) {
    const vardun::OrderSections sections = vardun::SplitOrderSections(*lines);
    for (const auto& section : sections.sections) {
      if (!section) continue;
      for (const vardun::MailLine& l : *section) {
        std::vector<std::string> missing;
        (void)vardun::LineToCp437(l.text, missing);
      }
    }
  }
  return 0;
}
