/*
 * Words the reply to a player's order mail as UTF-8 German text and picks its subject line. The
 * text has two shapes: a refusal with instructions for sending the orders again, or a confirmation
 * that lists the filed sections and then the findings of the check. File names and messages of the
 * game arrive in code page 437 and are converted on the way, while the mail's own lines go in as
 * they are.
 */
#include "turn/order_answer.h"

#include <algorithm>

#include "platform/cp437.h"
#include "turn/input_check.h"

namespace vardun {
namespace {

std::string Lines(int n) {
  return std::to_string(n) + (n == 1 ? " Zeile" : " Zeilen");
}

}  // namespace

std::string AnswerText(const AnswerContent& a) {
  std::string t = a.playerName.empty() ? "Hallo,\n\n" : "Hallo " + a.playerName + ",\n\n";
  // A refusal ends the answer early: counts and notes are not looked at, so the two shapes cannot
  // mix.
  if (!a.refusal.empty()) {
    t += "deine Mail für Reich " + a.realm.text() + " wurde nicht eingetragen: " + a.refusal +
         ".\n\n";
    t += "Schicke die Befehle bitte noch einmal als reinen Text, mit der Zeile \"Spielzug " +
         std::to_string(a.turn) +
         "\" und den Abschnitten ZUG, RÜST, BAU, TELE1 und TELE2 (jeweils eine Zeile mit dem "
         "Namen, darunter die Befehle).\n";
    return t + "\n-- \n" + (a.signature.empty() ? "Spielleitung" : a.signature) + "\n";
  }
  t += "deine Befehle für Spielzug " + std::to_string(a.turn) + " (Reich " + a.realm.text() +
       ") sind eingetragen:\n\n";
  for (int k = 0; k < kOrderSectionCount; ++k) {
    const int n = a.counts[static_cast<std::size_t>(k)];
    // -1 stands for a section the mail did not have; 0 is still reported, because an empty section
    // was filed as well.
    if (n < 0) continue;
    const auto s = static_cast<OrderSection>(k);
    t += "  " + std::string(SectionName(s)) + ": " + Lines(n) + " (" +
         Cp437ToUtf8(SectionFile(s, a.realm)) + ")\n";
  }
  t += "\n";
  if (a.notes.empty()) {
    t += "Die Prüfung hat nichts gefunden.\n";
  } else {
    const std::size_t n = a.notes.size();
    t += "Die Prüfung hat " + (n == 1 ? std::string("einen Fund") : std::to_string(n) + " Funde") +
         " ergeben:\n";
    for (const OrderNote& note : a.notes) {
      t += "\n";
      if (note.mailLine > 0)
        t += "Zeile " + std::to_string(note.mailLine) +
             (a.attachmentName.empty() ? std::string(" deiner Mail: ")
                                       : " der Anlage " + a.attachmentName + ": ");
      else
        t += Cp437ToUtf8(note.file) + ": ";
      t += std::string(SeverityWord(note.severity)) + ": " + Cp437ToUtf8(note.message) + "\n";
      // A note carries only a line number, so the quote is right only if mailLines is the same
      // text, body or attachment, that the notes were counted in.
      auto line = std::find_if(a.mailLines.begin(), a.mailLines.end(),
                               [&](const MailLine& l) { return l.number == note.mailLine; });
      if (note.mailLine > 0 && line != a.mailLines.end()) t += "  > " + line->text + "\n";
    }
  }
  t += "\nBis zum Zugschluss kannst du eine neue Mail schicken: es gilt die letzte, und jeder "
       "Abschnitt darin ersetzt deine Befehle dieser Datei.\n";
  return t + "\n-- \n" + (a.signature.empty() ? "Spielleitung" : a.signature) + "\n";
}

std::string AnswerSubject(const std::string& mailSubject, int turn, RealmLetter realm) {
  if (mailSubject.find_first_not_of(' ') == std::string::npos)
    return "Vardun, Spielzug " + std::to_string(turn) + ": Befehle für Reich " + realm.text();
  // "RE: Zug" stays as it is, whatever the case of its first two letters; "AW: Zug" becomes "Re:
  // AW: Zug".
  const bool reply = mailSubject.size() >= 3 && (mailSubject[0] == 'R' || mailSubject[0] == 'r') &&
                     (mailSubject[1] == 'e' || mailSubject[1] == 'E') && mailSubject[2] == ':';
  return reply ? mailSubject : "Re: " + mailSubject;
}

}  // namespace vardun
