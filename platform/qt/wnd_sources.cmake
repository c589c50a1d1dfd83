# Sources of the Qt window half.
