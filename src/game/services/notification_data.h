#pragma once

#include <string>
#include <vector>

namespace tarnwick {

class Fields;

struct StringLanguagle {
  void Declare(Fields& f);
  std::string strEng, strVie;
};

struct NotificationTime {
  void Declare(Fields& f);

  /// On day 0, hours after the launch. On any other, the hour of the day.
  int timePush = 0;
  /// Alternatives: one index picks a title and its body.
  std::vector<StringLanguagle> list_Title, list_StrInfor;
};

struct NotificationDay {
  void Declare(Fields& f);

  /// A label for whoever edits the file.
  int id = 0;
  std::vector<NotificationTime> list_Times;
};

/// The first day is that of the first launch. The last is repeated after the others.
struct NotificationData {
  void Declare(Fields& f);
  std::vector<NotificationDay> list_NotificationDays;
};

}  // namespace tarnwick
