namespace tarnwick {}
