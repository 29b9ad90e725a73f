#include <libnotify/notify.h>

#include <mutex>
#include <thread>

#include "platform/notifications.h"

namespace tarnwick {
namespace {

bool ShowAndWait(const Notification& notification) {
  static std::mutex library;
  const std::lock_guard oneAtATime(library);
  if (!notify_init("Tarnwick")) return false;
  NotifyNotification* bubble =
      notify_notification_new(notification.title.c_str(), notification.body.c_str(), nullptr);
  const bool shown = notify_notification_show(bubble, nullptr);
  g_object_unref(bubble);
  return shown;
}

}  // namespace

std::future<bool> ShowOnDesktop(const Notification& notification) {
  std::packaged_task<bool()> task([shown = AsMarkup(notification)] { return ShowAndWait(shown); });
  auto shown = task.get_future();
  // A frozen daemon holds a call for 25 s. Neither a frame nor quitting may wait for that.
  std::thread(std::move(task)).detach();
  return shown;
}

}  // namespace tarnwick
