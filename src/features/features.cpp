// Anchors the features library; each feature adds its own files.
