#include "learning/card_side_display.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/cp1252.h"
#include "tools/plain_text.h"

namespace karteo {

namespace {

// Applies the attachment pages in the order the learner expects them to win: a picture
// brought to the front is covered by a video brought to the front, which is covered by a
// text brought to the front.
void PlaceAttachments(SideDisplayPlan& plan, int side) {
  const SideMedia& media = plan.media;
  if (!media.picture.empty() && media.showPicture) plan.activePage = kPagePicture;
  if (!media.video.empty()) {
    if (media.showVideo) plan.activePage = kPageVideo;
    // The front plays only while its video is on screen; the back always plays its video.
    plan.playVideo = side == 1 || plan.activePage == kPageVideo;
  }
  if (!media.text.empty() && media.showText) plan.activePage = kPageRichText;
}

// A page that is hidden for this side cannot stay the active one.
bool PageIsShown(const SideDisplayPlan& plan, int page) {
  switch (page) {
    case kPageText:
      return true;
    case kPagePicture:
      return !plan.media.picture.empty();
    case kPageRichText:
      return !plan.media.text.empty();
    case kPageVideo:
      return !plan.media.video.empty();
    case kPageHtml:
      return plan.htmlVisible;
    default:
      return false;
  }
}

// Groups of a rich text document whose content is not text of the document.
constexpr std::string_view kHiddenDestinations[] = {
    "fonttbl",      "colortbl",  "stylesheet",
    "info",         "pict",      "object",
    "header",       "footer",    "headerl",
    "headerr",      "footerl",   "footerr",
    "footnote",     "listtable", "listoverridetable",
    "rsidtbl",      "generator", "filetbl",
    "revtbl",       "themedata", "colorschememapping",
    "latentstyles", "datastore", "xmlnstbl",
};

// Control words that stand for one Windows-1252 character.
struct CharacterWord {
  std::string_view word;
  char character;
};
constexpr CharacterWord kCharacterWords[] = {
    {"par", '\n'},         {"line", '\n'},        {"tab", '\t'},      {"emdash", '\x97'},
    {"endash", '\x96'},    {"bullet", '\x95'},    {"lquote", '\x91'}, {"rquote", '\x92'},
    {"ldblquote", '\x93'}, {"rdblquote", '\x94'},
};

std::string Cp1252OfCodePoint(long codePoint) {
  std::string utf8;
  const auto cp = static_cast<unsigned long>(codePoint);
  if (cp < 0x80) {
    utf8 += static_cast<char>(cp);
  } else if (cp < 0x800) {
    utf8 += static_cast<char>(0xC0 | (cp >> 6));
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    utf8 += static_cast<char>(0xE0 | ((cp >> 12) & 0x0F));
    utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return Utf8ToCp1252(utf8);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string StatusLinePrefix(int side, bool inverse, bool navigation) {
  if (navigation) return "Linkmap Pos. ";
  std::string prefix = side == 0 ? "Frageseite Übungskarte " : "Antwortseite Übungskarte ";
  if (inverse) prefix += "(invers) ";
  prefix += "Pos. ";
  return prefix;
}

SideDisplayPlan PlanSideDisplay(const SideDisplayRequest& request, const CardMedia& media,
                                const DisplayDefaults& defaults) {
  SideDisplayPlan plan;
  plan.side = request.requestedSide;
  if (request.inverse && !request.navigation) plan.side = 1 - request.requestedSide;
  const bool front = plan.side == 0;

  plan.statusLine = StatusLinePrefix(plan.side, request.inverse, request.navigation) + " - " +
                    std::to_string(request.record - 1);

  // The comparison input asks for the side that is not presented first.
  plan.comparisonFont = request.inverse ? defaults.frontFont : defaults.backFont;
  plan.comparisonPage = request.inverse ? defaults.frontPage : defaults.backPage;

  if (front) {
    // Copy-typing hides the text the learner has to type; a navigation card stays readable.
    const bool hideText = request.typingMode && !request.navigation;
    plan.text = hideText ? std::string() : std::string(request.question);
    plan.font = defaults.frontFont;
    plan.page = defaults.frontPage;
    plan.media = media.front;
    if (request.typingWindowVisible) plan.media.showText = false;
    plan.textAttachmentPage = defaults.frontTextPage;
    plan.prepareTyping =
        request.typingMode && request.question.find("<navigation>") == std::string_view::npos;
  } else {
    plan.text = std::string(request.answer);
    plan.font = defaults.backFont;
    plan.page = defaults.backPage;
    plan.media = media.back;
    plan.textAttachmentPage = defaults.backTextPage;
  }
  plan.htmlVisible = HasMarkup(plan.text);

  plan.activePage = request.activePage;
  const bool attachmentToFront =
      plan.media.showPicture || plan.media.showVideo || plan.media.showText;
  if (!request.videoPageChosen && !attachmentToFront) {
    if (!plan.htmlVisible) {
      plan.activePage = kPageText;
    } else {
      plan.repaintHtml = request.activePage == kPageHtml;
      plan.activePage = kPageHtml;
    }
  }
  PlaceAttachments(plan, plan.side);

  if (!PageIsShown(plan, plan.activePage)) {
    plan.activePage = plan.htmlVisible ? kPageHtml : kPageText;
  }
  return plan;
}

PictureOffset PicturePosition(Size frame, Size picture, bool align, int side) {
  if (!align) return {0, 0};
  const int tolerance = side == 0 ? 2 : 20;
  auto offset = [tolerance](int difference) {
    return difference <= tolerance ? 1 : difference / 2;
  };
  return {offset(frame.width - picture.width), offset(frame.height - picture.height)};
}

std::string TextAttachmentText(std::string_view path, std::string_view content) {
  std::string extension;
  if (path.size() >= 4) extension = std::string(path.substr(path.size() - 4));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".rtf") return PlainTextOfRtf(content);
  return std::string(content);
}

std::string PlainTextOfRtf(std::string_view rtf) {
  if (rtf.substr(0, 5) != "{\\rtf") return std::string(rtf);
  std::string text;
  std::vector<bool> hidden{false};  // one entry per open group
  std::vector<int> unicodeSkip{1};  // characters that stand in for a \u character
  int pendingSkip = 0;
  const std::size_t size = rtf.size();
  auto emit = [&](std::string_view characters) {
    if (hidden.back()) return;
    for (char c : characters) {
      if (pendingSkip > 0) {
        --pendingSkip;
        continue;
      }
      text += c;
    }
  };
  for (std::size_t i = 0; i < size; ++i) {
    const char c = rtf[i];
    if (c == '{') {
      hidden.push_back(hidden.back());
      unicodeSkip.push_back(unicodeSkip.back());
      pendingSkip = 0;
      continue;
    }
    if (c == '}') {
      if (hidden.size() > 1) {
        hidden.pop_back();
        unicodeSkip.pop_back();
      }
      pendingSkip = 0;
      continue;
    }
    if (c == '\r' || c == '\n') continue;
    if (c != '\\') {
      emit(std::string_view(&rtf[i], 1));
      continue;
    }
    if (++i >= size) break;
    const char next = rtf[i];
    if (next == '\\' || next == '{' || next == '}') {
      emit(std::string_view(&rtf[i], 1));
    } else if (next == '\'') {
      const int high = i + 1 < size ? HexValue(rtf[i + 1]) : -1;
      const int low = i + 2 < size ? HexValue(rtf[i + 2]) : -1;
      if (high >= 0 && low >= 0) {
        const char byte = static_cast<char>(high * 16 + low);
        emit(std::string_view(&byte, 1));
        i += 2;
      }
    } else if (next == '*') {
      hidden.back() = true;
    } else if (next == '~') {
      emit("\xA0");
    } else if (next == '_') {
      emit("-");
    } else if (std::isalpha(static_cast<unsigned char>(next))) {
      std::size_t end = i;
      while (end < size && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
      const std::string_view word = rtf.substr(i, end - i);
      std::size_t numberEnd = end;
      if (numberEnd < size && rtf[numberEnd] == '-') ++numberEnd;
      while (numberEnd < size && std::isdigit(static_cast<unsigned char>(rtf[numberEnd]))) {
        ++numberEnd;
      }
      const bool hasParameter =
          numberEnd > end && std::isdigit(static_cast<unsigned char>(rtf[numberEnd - 1]));
      const long parameter =
          hasParameter
              ? std::strtol(std::string(rtf.substr(end, numberEnd - end)).c_str(), nullptr, 10)
              : 0;
      i = (hasParameter ? numberEnd : end) - 1;
      if (i + 1 < size && rtf[i + 1] == ' ') ++i;  // the blank that ends a control word
      if (word == "u" && hasParameter) {
        emit(Cp1252OfCodePoint(parameter < 0 ? parameter + 65536 : parameter));
        pendingSkip = hidden.back() ? 0 : unicodeSkip.back();
      } else if (word == "uc" && hasParameter) {
        unicodeSkip.back() = static_cast<int>(std::max(0L, parameter));
      } else if (std::find(std::begin(kHiddenDestinations), std::end(kHiddenDestinations), word) !=
                 std::end(kHiddenDestinations)) {
        hidden.back() = true;
      } else {
        for (const CharacterWord& character : kCharacterWords) {
          if (character.word == word) emit(std::string_view(&character.character, 1));
        }
      }
    }
  }
  return text;
}

}  // namespace karteo
