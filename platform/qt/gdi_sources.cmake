# Sources of the Qt drawing half.
