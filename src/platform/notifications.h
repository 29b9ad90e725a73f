#pragma once

#include <ctime>
#include <functional>
#include <future>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "base/service.h"

namespace tarnwick {

struct NotificationChannel {
  std::string id, name, description;
};

struct Notification {
  std::string title, body, channel;
  std::time_t deliveryTime = 0;
  int badgeNumber = 0;
  /// Stays pending in later runs. Otherwise it is forgotten when the game closes.
  bool reschedule = false;
  /// Given by `Notifications::Schedule`.
  int id = 0;
};

/// Notifications waiting for their time. Nothing of the game runs while it is closed, so those
/// that fall due then are never shown: they expire.
class Notifications : public Service<Notifications> {
 public:
  /// Begins to show one. The future says whether it reached the screen.
  using Display = std::function<std::future<bool>(const Notification&)>;
  using Listener = std::function<void(const Notification&)>;

  /// With no path nothing is stored. With no display, one that falls due counts as delivered.
  explicit Notifications(std::string path = "", Display display = {});
  // NOLINTNEXTLINE(bugprone-exception-escape): the JSON library throws only on misuse Save avoids.
  ~Notifications() { Save(); }

  /// Reads what the last run left pending, and reports what has expired since.
  void Initialize(std::vector<NotificationChannel> channels, std::time_t now);
  /// Its id, or nothing if its channel is unknown.
  std::optional<int> Schedule(Notification notification);
  void CancelAll();
  /// Once a frame: shows what is due, makes the callbacks and stores any change.
  void Update(std::time_t now);

  const std::vector<Notification>& pending() const { return pending_; }

  Listener onDelivered, onExpired;

 private:
  struct Showing {
    Notification notification;
    std::future<bool> shown;
  };

  std::vector<Notification> TakeDue(std::time_t now);
  void Read();
  void Save();

  std::string path_;
  Display display_;
  std::vector<NotificationChannel> channels_;
  std::vector<Notification> pending_;
  std::list<Showing> showing_;
  int lastId_ = 0;
  bool changed_ = false;
};

/// The same, with `<`, `&` and quotes in the title and body escaped, so that a daemon reading
/// markup shows them as they are. The text comes back from a file that anyone may have edited.
Notification AsMarkup(Notification notification);

/// A `Display` for the desktop's notification daemon. It never blocks.
std::future<bool> ShowOnDesktop(const Notification& notification);

}  // namespace tarnwick
