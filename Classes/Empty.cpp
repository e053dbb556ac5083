// TODO(pending): delete this file once the folder has a real source file.
