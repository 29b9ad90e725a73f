/*
 * Binds the reminder schedule to the fields of a content document and rejects one whose hours or
 * texts the planning code could not use.
 */
#include "game/services/notification_data.h"

#include "engine/content/fields.h"

namespace tarnwick {

void StringLanguagle::Declare(Fields& f) {
  f.Required(FIELD(strEng));
  f.Required(FIELD(strVie));
}

void NotificationTime::Declare(Fields& f) {
  f.Required(FIELD(timePush));
  f.Required(FIELD(list_Title));
  f.Required(FIELD(list_StrInfor));
  // Checked after the fields are bound, because the tests look at the values just read.
  if (timePush < 0 || timePush > 23) f.source().Fail("expected a timePush from 0 to 23");
  if (list_StrInfor.empty() || list_Title.size() != list_StrInfor.size()) {
    f.source().Fail("expected at least one body, and a title for each");
  }
}

void NotificationDay::Declare(Fields& f) {
  f.Optional(FIELD(id));
  f.Optional(FIELD(list_Times));
}

void NotificationData::Declare(Fields& f) {
  f.Required(FIELD(list_NotificationDays));
  if (list_NotificationDays.empty()) f.source().Fail("expected at least one day");
}

}  // namespace tarnwick
