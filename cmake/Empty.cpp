// Lets a target exist before it has sources of its own.
