// The errors a platform call can raise; the dispatcher shows their message in the error box.
#pragma once

#include <stdexcept>
#include <string>

// A file that is present but unusable, or any other failure of a platform service.
class EPlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A picture the JPEG decoder rejects: "JPEG error #<decoder's number>".
class EJPEG : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// A sound the media player cannot open.
class EMCIDeviceError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};
