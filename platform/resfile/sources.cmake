# Sources of the resource reader.
