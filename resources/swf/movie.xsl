<?xml version="1.0" encoding="UTF-8"?>
<!-- Rewrites a movie description into SWF records: one element per tag, value and
     action, named and shaped as the record reader reads them. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:swft="urn:x-quorvastelle:swft"
    xmlns:str="http://exslt.org/strings"
    xmlns:math="http://exslt.org/math"
    xmlns:dc="http://purl.org/dc/elements/1.1/"
    xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
    xmlns:svg="http://www.w3.org/2000/svg"
    xmlns:xlink="http://www.w3.org/1999/xlink"
    xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
    extension-element-prefixes="swft"
    exclude-result-prefixes="str math dc rdf svg xlink inkscape">

<xsl:output method="xml" indent="yes"/>

<xsl:param name="quiet" select="'false'"/>

<xsl:variable name="movie-version">
  <xsl:choose>
    <xsl:when test="/movie/@version"><xsl:value-of select="/movie/@version"/></xsl:when>
    <xsl:otherwise>7</xsl:otherwise>
  </xsl:choose>
</xsl:variable>

<!-- Anything without a template of its own is copied, so record elements may be
     written directly in a description. -->
<xsl:template match="*|@*|text()" priority="-1">
  <xsl:copy><xsl:apply-templates select="@*|node()"/></xsl:copy>
</xsl:template>

<!-- Shared helpers -->

<!-- The character id of the context element: its symbolic id mapped, else a new one. -->
<xsl:template name="object-id">
  <xsl:choose>
    <xsl:when test="@id"><xsl:value-of select="swft:map-id(string(@id))"/></xsl:when>
    <xsl:otherwise><xsl:value-of select="swft:next-id()"/></xsl:otherwise>
  </xsl:choose>
</xsl:template>

<!-- A pixel length in twips, or the default. -->
<xsl:template name="twips">
  <xsl:param name="value"/>
  <xsl:param name="default" select="0"/>
  <xsl:choose>
    <xsl:when test="$value"><xsl:value-of select="$value * 20"/></xsl:when>
    <xsl:otherwise><xsl:value-of select="$default"/></xsl:otherwise>
  </xsl:choose>
</xsl:template>

<xsl:template name="color-component">
  <xsl:param name="value"/>
  <xsl:param name="at"/>
  <xsl:param name="default"/>
  <xsl:choose>
    <xsl:when test="$value"><xsl:value-of select="$value"/></xsl:when>
    <xsl:when test="@color"><xsl:value-of select="concat('0x', substring(@color, $at, 2))"/></xsl:when>
    <xsl:otherwise><xsl:value-of select="$default"/></xsl:otherwise>
  </xsl:choose>
</xsl:template>

<xsl:template name="color">
  <Color>
    <xsl:attribute name="red">
      <xsl:call-template name="color-component">
        <xsl:with-param name="value" select="@red"/><xsl:with-param name="at" select="2"/><xsl:with-param name="default" select="200"/>
      </xsl:call-template>
    </xsl:attribute>
    <xsl:attribute name="green">
      <xsl:call-template name="color-component">
        <xsl:with-param name="value" select="@green"/><xsl:with-param name="at" select="4"/><xsl:with-param name="default" select="200"/>
      </xsl:call-template>
    </xsl:attribute>
    <xsl:attribute name="blue">
      <xsl:call-template name="color-component">
        <xsl:with-param name="value" select="@blue"/><xsl:with-param name="at" select="6"/><xsl:with-param name="default" select="200"/>
      </xsl:call-template>
    </xsl:attribute>
  </Color>
</xsl:template>

<xsl:template name="color-rgba">
  <Color>
    <xsl:attribute name="red">
      <xsl:call-template name="color-component">
        <xsl:with-param name="value" select="@red"/><xsl:with-param name="at" select="2"/><xsl:with-param name="default" select="0"/>
      </xsl:call-template>
    </xsl:attribute>
    <xsl:attribute name="green">
      <xsl:call-template name="color-component">
        <xsl:with-param name="value" select="@green"/><xsl:with-param name="at" select="4"/><xsl:with-param name="default" select="0"/>
      </xsl:call-template>
    </xsl:attribute>
    <xsl:attribute name="blue">
      <xsl:call-template name="color-component">
        <xsl:with-param name="value" select="@blue"/><xsl:with-param name="at" select="6"/><xsl:with-param name="default" select="0"/>
      </xsl:call-template>
    </xsl:attribute>
    <xsl:attribute name="alpha">
      <xsl:choose>
        <xsl:when test="@alpha"><xsl:value-of select="@alpha"/></xsl:when>
        <xsl:when test="string-length(@color) = 9"><xsl:value-of select="concat('0x', substring(@color, 8, 2))"/></xsl:when>
        <xsl:otherwise>255</xsl:otherwise>
      </xsl:choose>
    </xsl:attribute>
  </Color>
</xsl:template>

<!-- A colour text and an alpha fraction given as parameters. -->
<xsl:template name="color-rgba-param">
  <xsl:param name="color" select="'#00000000'"/>
  <xsl:param name="alpha"/>
  <Color red="{concat('0x', substring($color, 2, 2))}" green="{concat('0x', substring($color, 4, 2))}"
         blue="{concat('0x', substring($color, 6, 2))}">
    <xsl:attribute name="alpha">
      <xsl:choose>
        <xsl:when test="string($alpha) != ''"><xsl:value-of select="$alpha * 255"/></xsl:when>
        <xsl:when test="string-length($color) = 9"><xsl:value-of select="concat('0x', substring($color, 8, 2))"/></xsl:when>
        <xsl:otherwise>255</xsl:otherwise>
      </xsl:choose>
    </xsl:attribute>
  </Color>
</xsl:template>

<!-- Inside a library, definitions are exported under their symbolic id. -->
<xsl:template match="@id" mode="export">
  <xsl:param name="id"/>
  <Export count="1"><symbols><Symbol objectID="{$id}" name="{.}"/></symbols></Export>
</xsl:template>
<xsl:template match="@*|node()" mode="export"/>

<xsl:template name="export">
  <xsl:param name="id"/>
  <xsl:if test="ancestor::library">
    <xsl:apply-templates select="@*|*" mode="export">
      <xsl:with-param name="id" select="$id"/>
    </xsl:apply-templates>
  </xsl:if>
</xsl:template>

<!-- A sprite whose initialisation registers the class of a linkage id. -->
<xsl:template name="register-class">
  <xsl:param name="class"/>
  <xsl:param name="linkage-id"/>
  <xsl:variable name="tokens" select="str:tokenize(string($class), '.')"/>
  <xsl:variable name="id" select="swft:next-id()"/>
  <DefineSprite objectID="{$id}" frames="1"><tags><End/></tags></DefineSprite>
  <Export count="1"><symbols><Symbol objectID="{$id}" name="__Packages.tarvock.registerClass.{$linkage-id}"/></symbols></Export>
  <DoInitAction sprite="{$id}">
    <actions>
      <Dictionary>
        <strings>
          <String value="Object"/>
          <String value="registerClass"/>
          <String value="{$linkage-id}"/>
          <xsl:for-each select="$tokens"><String value="{.}"/></xsl:for-each>
        </strings>
      </Dictionary>
      <PushData><items><StackDictionaryLookup index="3"/></items></PushData>
      <GetVariable/>
      <xsl:for-each select="$tokens[position() &gt; 1]">
        <PushData><items><StackDictionaryLookup index="{position() + 3}"/></items></PushData>
        <GetMember/>
      </xsl:for-each>
      <PushData><items><StackDictionaryLookup index="2"/><StackInteger value="2"/><StackDictionaryLookup index="0"/></items></PushData>
      <GetVariable/>
      <PushData><items><StackDictionaryLookup index="1"/></items></PushData>
      <CallMethod/>
      <Pop/>
      <EndAction/>
    </actions>
  </DoInitAction>
</xsl:template>

<!-- The movie -->

<xsl:template match="movie">
  <swf version="{$movie-version}">
    <xsl:attribute name="compressed">
      <xsl:choose>
        <xsl:when test="@compressed = 'false'">0</xsl:when>
        <xsl:otherwise>1</xsl:otherwise>
      </xsl:choose>
    </xsl:attribute>
    <xsl:variable name="left">
      <xsl:call-template name="twips"><xsl:with-param name="value" select="@left"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="top">
      <xsl:call-template name="twips"><xsl:with-param name="value" select="@top"/></xsl:call-template>
    </xsl:variable>
    <Header>
      <xsl:attribute name="framerate">
        <xsl:choose><xsl:when test="@framerate"><xsl:value-of select="@framerate"/></xsl:when><xsl:otherwise>12</xsl:otherwise></xsl:choose>
      </xsl:attribute>
      <xsl:attribute name="frames">
        <xsl:choose><xsl:when test="@frames"><xsl:value-of select="@frames"/></xsl:when><xsl:otherwise>1</xsl:otherwise></xsl:choose>
      </xsl:attribute>
      <size>
        <Rectangle left="{$left}" top="{$top}">
          <xsl:attribute name="right">
            <xsl:choose><xsl:when test="@width"><xsl:value-of select="$left + @width * 20"/></xsl:when><xsl:otherwise>6400</xsl:otherwise></xsl:choose>
          </xsl:attribute>
          <xsl:attribute name="bottom">
            <xsl:choose><xsl:when test="@height"><xsl:value-of select="$top + @height * 20"/></xsl:when><xsl:otherwise>4800</xsl:otherwise></xsl:choose>
          </xsl:attribute>
        </Rectangle>
      </size>
      <tags>
        <xsl:if test="$movie-version = 8">
          <FileAttributes hasMetaData="{number(boolean(meta))}" useNetwork="{number(@local-access = 'network')}"/>
        </xsl:if>
        <xsl:apply-templates/>
        <End/>
      </tags>
    </Header>
  </swf>
</xsl:template>

<xsl:template match="background">
  <SetBackgroundColor><color><xsl:call-template name="color"/></color></SetBackgroundColor>
</xsl:template>

<xsl:template match="meta">
  <Metadata>
    <rdf:RDF>
      <rdf:Description>
        <xsl:apply-templates select="@*" mode="rdf"/>
      </rdf:Description>
      <xsl:copy-of select="*"/>
    </rdf:RDF>
  </Metadata>
</xsl:template>
<xsl:template match="@title" mode="rdf"><dc:title><xsl:value-of select="."/></dc:title></xsl:template>
<xsl:template match="@description" mode="rdf"><dc:description><xsl:value-of select="."/></dc:description></xsl:template>
<xsl:template match="@*|node()" mode="rdf"/>

<xsl:template match="library">
  <xsl:apply-templates/>
</xsl:template>

<!-- Fonts -->

<xsl:template match="font[@import]">
  <xsl:variable name="id"><xsl:call-template name="object-id"/></xsl:variable>
  <xsl:variable name="offset">
    <xsl:choose><xsl:when test="@symbol = 'true'">-61440</xsl:when><xsl:otherwise>0</xsl:otherwise></xsl:choose>
  </xsl:variable>
  <xsl:apply-templates select="swft:import-ttf(string(@import), string(@glyphs), string(@name), number($offset))/ttf" mode="makeswf">
    <xsl:with-param name="id" select="$id"/>
  </xsl:apply-templates>
  <xsl:call-template name="export"><xsl:with-param name="id" select="$id"/></xsl:call-template>
</xsl:template>

<xsl:template match="ttf" mode="makeswf">
  <xsl:param name="id"/>
  <xsl:for-each select="DefineFont2">
    <DefineFont2 objectID="{$id}">
      <xsl:copy-of select="@*[local-name() != 'objectID']"/>
      <xsl:copy-of select="*"/>
    </DefineFont2>
  </xsl:for-each>
</xsl:template>

<xsl:template match="font">
  <xsl:variable name="id"><xsl:call-template name="object-id"/></xsl:variable>
  <DefineFont2 objectID="{$id}" isShiftJIS="0" isUnicode="0" isANSII="0" wideGlyphOffsets="0"
               italic="0" bold="0" language="1" name="{@name}"/>
</xsl:template>

<!-- Frames and the display list -->

<xsl:template match="frame">
  <xsl:apply-templates/>
  <xsl:if test="@name"><FrameLabel label="{@name}"/></xsl:if>
  <ShowFrame/>
</xsl:template>

<xsl:template match="clip[not(@import)]">
  <xsl:variable name="id"><xsl:call-template name="object-id"/></xsl:variable>
  <DefineSprite objectID="{$id}" frames="1">
    <tags>
      <xsl:apply-templates/>
      <End/>
    </tags>
  </DefineSprite>
  <xsl:call-template name="export"><xsl:with-param name="id" select="$id"/></xsl:call-template>
  <xsl:if test="@class">
    <xsl:call-template name="register-class">
      <xsl:with-param name="class" select="@class"/>
      <xsl:with-param name="linkage-id" select="string(@id)"/>
    </xsl:call-template>
  </xsl:if>
</xsl:template>

<xsl:template name="placement">
  <xsl:param name="x"/>
  <xsl:param name="y"/>
  <xsl:param name="scale"/>
  <transform><Transform transX="{$x}" transY="{$y}" scaleX="{$scale}" scaleY="{$scale}"/></transform>
</xsl:template>

<xsl:template match="place">
  <xsl:variable name="id" select="swft:map-id(string(@id))"/>
  <xsl:variable name="depth" select="string(@depth)"/>
  <xsl:variable name="replace">
    <xsl:choose>
      <xsl:when test="preceding-sibling::place[@depth = $depth] or ../preceding-sibling::frame/place[@depth = $depth]">1</xsl:when>
      <xsl:otherwise>0</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <xsl:if test="$replace = 1"><RemoveObject2 depth="{$depth}"/></xsl:if>
  <PlaceObject2 replace="0" morph="{$replace}" depth="{$depth}" objectID="{$id}" name="{@name}">
    <xsl:if test="*">
      <xsl:attribute name="allflags1">0x200</xsl:attribute>
      <events>
        <Event flags1="0x200">
          <actions>
            <xsl:apply-templates select="*" mode="set"/>
            <EndAction/>
          </actions>
        </Event>
        <Event/>
      </events>
    </xsl:if>
    <xsl:call-template name="placement">
      <xsl:with-param name="x"><xsl:call-template name="twips"><xsl:with-param name="value" select="@x"/></xsl:call-template></xsl:with-param>
      <xsl:with-param name="y"><xsl:call-template name="twips"><xsl:with-param name="value" select="@y"/></xsl:call-template></xsl:with-param>
      <xsl:with-param name="scale"><xsl:choose><xsl:when test="@scale"><xsl:value-of select="@scale"/></xsl:when><xsl:otherwise>1</xsl:otherwise></xsl:choose></xsl:with-param>
    </xsl:call-template>
  </PlaceObject2>
</xsl:template>

<xsl:template match="string" mode="set">
  <PushData><items><StackString value="{@name}"/><StackString value="{@value}"/></items></PushData>
  <SetVariable/>
</xsl:template>
<xsl:template match="number" mode="set">
  <PushData><items><StackString value="{@name}"/><StackDouble value="{@value}"/></items></PushData>
  <SetVariable/>
</xsl:template>
<xsl:template match="boolean" mode="set">
  <PushData><items><StackString value="{@name}"/><StackBoolean value="{@value}"/></items></PushData>
  <SetVariable/>
</xsl:template>
<xsl:template match="*" mode="set"/>

<!-- Moves a character placed earlier in the same frame. -->
<xsl:template match="transform">
  <xsl:variable name="id" select="swft:map-id(string(@id))"/>
  <PlaceObject2 replace="1" depth="{preceding-sibling::place[string(@id) = string(current()/@id)][1]/@depth}" objectID="{$id}">
    <xsl:call-template name="placement">
      <xsl:with-param name="x"><xsl:call-template name="twips"><xsl:with-param name="value" select="@x"/></xsl:call-template></xsl:with-param>
      <xsl:with-param name="y"><xsl:call-template name="twips"><xsl:with-param name="value" select="@y"/></xsl:call-template></xsl:with-param>
      <xsl:with-param name="scale"><xsl:choose><xsl:when test="@scale"><xsl:value-of select="@scale"/></xsl:when><xsl:otherwise>1</xsl:otherwise></xsl:choose></xsl:with-param>
    </xsl:call-template>
  </PlaceObject2>
</xsl:template>

<!-- Text fields -->

<xsl:template match="textfield">
  <xsl:variable name="id" select="swft:map-id(string(@id))"/>
  <xsl:variable name="x"><xsl:call-template name="twips"><xsl:with-param name="value" select="@x"/></xsl:call-template></xsl:variable>
  <xsl:variable name="y"><xsl:call-template name="twips"><xsl:with-param name="value" select="@y"/></xsl:call-template></xsl:variable>
  <xsl:variable name="width"><xsl:call-template name="twips"><xsl:with-param name="value" select="@width"/><xsl:with-param name="default" select="100"/></xsl:call-template></xsl:variable>
  <xsl:variable name="height"><xsl:call-template name="twips"><xsl:with-param name="value" select="@height"/><xsl:with-param name="default" select="100"/></xsl:call-template></xsl:variable>
  <xsl:variable name="size"><xsl:call-template name="twips"><xsl:with-param name="value" select="@size"/><xsl:with-param name="default" select="240"/></xsl:call-template></xsl:variable>
  <xsl:variable name="leading"><xsl:call-template name="twips"><xsl:with-param name="value" select="@leading"/><xsl:with-param name="default" select="20"/></xsl:call-template></xsl:variable>
  <DefineEditText objectID="{$id}" fontRef="{swft:map-id(string(@font))}" fontHeight="{$size}"
      readOnly="0" autoSize="0" hasLayout="0" notSelectable="0" hasBorder="0" isHTML="0"
      useOutlines="{@useOutlines}" align="0" leftMargin="0" rightMargin="0" indent="0"
      leading="{$leading}" wordWrap="1" multiLine="1" password="0" variableName="{@name}">
    <xsl:copy-of select="@wordWrap|@multiLine|@password|@readOnly|@autoSize|@notSelectable|@hasBorder|@isHTML|@useOutlines|@align|@leftMargin|@rightMargin|@indent"/>
    <xsl:choose>
      <xsl:when test="node()">
        <xsl:attribute name="initialText"><xsl:apply-templates select="node()" mode="htmltext"/></xsl:attribute>
      </xsl:when>
      <xsl:when test="@text">
        <xsl:attribute name="initialText"><xsl:value-of select="@text"/></xsl:attribute>
      </xsl:when>
    </xsl:choose>
    <size><Rectangle left="{$x}" right="{$x + $width}" top="{$y}" bottom="{$y + $height}"/></size>
    <color><xsl:call-template name="color-rgba"/></color>
  </DefineEditText>
  <xsl:if test="$movie-version &gt; 7">
    <xsl:apply-templates select="text-settings"><xsl:with-param name="id" select="$id"/></xsl:apply-templates>
  </xsl:if>
</xsl:template>

<!-- The text field's content written back as markup text. -->
<xsl:template match="*" mode="htmltext">
  <xsl:text>&lt;</xsl:text><xsl:value-of select="name()"/>
  <xsl:for-each select="@*">
    <xsl:text> </xsl:text><xsl:value-of select="name()"/><xsl:text>="</xsl:text><xsl:value-of select="."/><xsl:text>"</xsl:text>
  </xsl:for-each>
  <xsl:text>&gt;</xsl:text>
  <xsl:apply-templates select="node()" mode="htmltext"/>
  <xsl:text>&lt;/</xsl:text><xsl:value-of select="name()"/><xsl:text>&gt;</xsl:text>
</xsl:template>
<xsl:template match="text()" mode="htmltext"><xsl:value-of select="."/></xsl:template>
<xsl:template match="@*|comment()|processing-instruction()" mode="htmltext"/>

<xsl:template match="text-settings">
  <xsl:param name="id" select="0"/>
  <CSMTextSettings objectID="{$id}">
    <xsl:attribute name="useFlashType">
      <xsl:choose><xsl:when test="@render = 'advanced'">1</xsl:when><xsl:otherwise>0</xsl:otherwise></xsl:choose>
    </xsl:attribute>
    <xsl:attribute name="gridFit">
      <xsl:choose>
        <xsl:when test="@grid = 'sub-pixel'">2</xsl:when>
        <xsl:when test="@grid = 'pixel'">1</xsl:when>
        <xsl:otherwise>0</xsl:otherwise>
      </xsl:choose>
    </xsl:attribute>
    <xsl:attribute name="thickness">
      <xsl:call-template name="limited"><xsl:with-param name="value" select="@thickness"/><xsl:with-param name="limit" select="200"/></xsl:call-template>
    </xsl:attribute>
    <xsl:attribute name="sharpness">
      <xsl:call-template name="limited"><xsl:with-param name="value" select="@sharpness"/><xsl:with-param name="limit" select="400"/></xsl:call-template>
    </xsl:attribute>
  </CSMTextSettings>
</xsl:template>

<xsl:template name="limited">
  <xsl:param name="value"/>
  <xsl:param name="limit"/>
  <xsl:choose>
    <xsl:when test="not($value)">0</xsl:when>
    <xsl:when test="$value &gt; $limit"><xsl:value-of select="$limit"/></xsl:when>
    <xsl:when test="$value &lt; -$limit"><xsl:value-of select="-$limit"/></xsl:when>
    <xsl:otherwise><xsl:value-of select="$value"/></xsl:otherwise>
  </xsl:choose>
</xsl:template>

<!-- Other definitions -->

<xsl:template match="video">
  <xsl:variable name="id"><xsl:call-template name="object-id"/></xsl:variable>
  <DefineVideoStream objectID="{$id}">
    <xsl:attribute name="frames"><xsl:choose><xsl:when test="@frames"><xsl:value-of select="@frames"/></xsl:when><xsl:otherwise>0</xsl:otherwise></xsl:choose></xsl:attribute>
    <xsl:attribute name="width"><xsl:choose><xsl:when test="@width"><xsl:value-of select="@width"/></xsl:when><xsl:otherwise>160</xsl:otherwise></xsl:choose></xsl:attribute>
    <xsl:attribute name="height"><xsl:choose><xsl:when test="@height"><xsl:value-of select="@height"/></xsl:when><xsl:otherwise>120</xsl:otherwise></xsl:choose></xsl:attribute>
    <xsl:attribute name="deblocking"><xsl:choose><xsl:when test="@deblocking"><xsl:value-of select="@deblocking"/></xsl:when><xsl:otherwise>0</xsl:otherwise></xsl:choose></xsl:attribute>
    <xsl:attribute name="smoothing"><xsl:value-of select="number(boolean(@smoothing))"/></xsl:attribute>
    <xsl:attribute name="codec"><xsl:choose><xsl:when test="@codec"><xsl:value-of select="@codec"/></xsl:when><xsl:otherwise>0</xsl:otherwise></xsl:choose></xsl:attribute>
  </DefineVideoStream>
</xsl:template>

<xsl:template match="scale-grid">
  <xsl:if test="number(/*/@version) &gt;= 8">
    <DefineScalingGrid objectID="{swft:map-id(string(@id))}">
      <splitter><Rectangle left="{@left * 20}" right="{@right * 20}" top="{@top * 20}" bottom="{@bottom * 20}"/></splitter>
    </DefineScalingGrid>
  </xsl:if>
</xsl:template>

<!-- Scripting -->

<xsl:template match="stop">
  <DoAction><actions><Stop/><EndAction/></actions></DoAction>
</xsl:template>

<xsl:template match="call">
  <xsl:variable name="object"><xsl:choose><xsl:when test="@object"><xsl:value-of select="@object"/></xsl:when><xsl:otherwise>Main</xsl:otherwise></xsl:choose></xsl:variable>
  <xsl:variable name="method"><xsl:choose><xsl:when test="@method"><xsl:value-of select="@method"/></xsl:when><xsl:otherwise>main</xsl:otherwise></xsl:choose></xsl:variable>
  <xsl:variable name="id" select="swft:next-id()"/>
  <DefineSprite objectID="{$id}" frames="1"><tags><End/></tags></DefineSprite>
  <Export count="1"><symbols><Symbol objectID="{$id}" name="__Packages.tarvock.call.{$object}.{$method}"/></symbols></Export>
  <DoInitAction sprite="{$id}">
    <actions>
      <PushData><items><StackString value="{$object}"/></items></PushData>
      <GetVariable/>
      <PushData><items><StackString value="{$method}"/></items></PushData>
      <CallMethod/>
      <Pop/>
      <EndAction/>
    </actions>
  </DoInitAction>
</xsl:template>

<xsl:template match="set">
  <xsl:if test="$quiet != 'true'">
    <xsl:message>"set" is deprecated, please use assignments in place</xsl:message>
  </xsl:if>
  <xsl:variable name="id" select="swft:next-id()"/>
  <DefineSprite objectID="{$id}" frames="1"><tags><End/></tags></DefineSprite>
  <Export count="1"><symbols><Symbol objectID="{$id}" name="__Packages.tarvock.set.{@name}.{@member}"/></symbols></Export>
  <DoInitAction sprite="{$id}">
    <actions>
      <Dictionary>
        <strings>
          <String value="_root"/>
          <String value="{@name}"/>
          <String value="{@member}"/>
          <String value="{@value}"/>
        </strings>
      </Dictionary>
      <PushData><items><StackDictionaryLookup index="0"/></items></PushData>
      <GetVariable/>
      <PushData><items><StackDictionaryLookup index="1"/></items></PushData>
      <GetMember/>
      <PushData><items><StackDictionaryLookup index="2"/><StackDictionaryLookup index="3"/></items></PushData>
      <SetMember/>
      <EndAction/>
    </actions>
  </DoInitAction>
</xsl:template>

<!-- Outside material: images, sounds, other movies and drawings named by a file -->

<!-- The last three letters of a file name, in lower case. -->
<xsl:template name="extension">
  <xsl:param name="file"/>
  <xsl:value-of select="translate(substring($file, string-length($file) - 2), 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')"/>
</xsl:template>

<xsl:template name="unknown-extension">
  <xsl:message>WARNING: Cannot import <xsl:value-of select="@import"/> (unknown extension), skipping.</xsl:message>
</xsl:template>

<xsl:template match="clip[@import]|sound[@import]">
  <xsl:variable name="id"><xsl:call-template name="object-id"/></xsl:variable>
  <xsl:variable name="extension">
    <xsl:call-template name="extension"><xsl:with-param name="file" select="string(@import)"/></xsl:call-template>
  </xsl:variable>
  <xsl:choose>
    <xsl:when test="@mask">
      <xsl:apply-templates select="swft:import-jpega(string(@import), string(@mask))/*" mode="makeswf">
        <xsl:with-param name="id" select="$id"/>
      </xsl:apply-templates>
    </xsl:when>
    <xsl:when test="$extension = 'jpg' or $extension = 'peg'">
      <xsl:apply-templates select="swft:import-jpeg(string(@import))/*" mode="makeswf">
        <xsl:with-param name="id" select="$id"/>
      </xsl:apply-templates>
    </xsl:when>
    <xsl:when test="$extension = 'png'">
      <xsl:apply-templates select="swft:import-png(string(@import))/*" mode="makeswf">
        <xsl:with-param name="id" select="$id"/>
      </xsl:apply-templates>
    </xsl:when>
    <xsl:when test="$extension = 'swf'">
      <xsl:apply-templates select="swft:document(string(@import))/*" mode="makeswf">
        <xsl:with-param name="id" select="$id"/>
      </xsl:apply-templates>
    </xsl:when>
    <xsl:when test="$extension = 'svg'">
      <xsl:apply-templates select="document(string(@import))/svg:svg" mode="svg">
        <xsl:with-param name="id" select="$id"/>
      </xsl:apply-templates>
    </xsl:when>
    <xsl:when test="$extension = 'mp3'">
      <xsl:apply-templates select="swft:import-mp3(string(@import))/*" mode="makeswf">
        <xsl:with-param name="id" select="$id"/>
      </xsl:apply-templates>
    </xsl:when>
    <xsl:otherwise><xsl:call-template name="unknown-extension"/></xsl:otherwise>
  </xsl:choose>
  <xsl:call-template name="export"><xsl:with-param name="id" select="$id"/></xsl:call-template>
  <xsl:if test="@class">
    <xsl:call-template name="register-class">
      <xsl:with-param name="class" select="@class"/>
      <xsl:with-param name="linkage-id" select="string(@id)"/>
    </xsl:call-template>
  </xsl:if>
</xsl:template>

<!-- A bitmap alone, without the shape and sprite that show it. -->
<xsl:template match="bitmap[@import]">
  <xsl:variable name="id"><xsl:call-template name="object-id"/></xsl:variable>
  <xsl:variable name="extension">
    <xsl:call-template name="extension"><xsl:with-param name="file" select="string(@import)"/></xsl:call-template>
  </xsl:variable>
  <xsl:choose>
    <xsl:when test="@mask">
      <xsl:apply-templates select="swft:import-jpega(string(@import), string(@mask))/*" mode="bitmap">
        <xsl:with-param name="id" select="$id"/>
      </xsl:apply-templates>
    </xsl:when>
    <xsl:when test="$extension = 'jpg' or $extension = 'peg'">
      <xsl:apply-templates select="swft:import-jpeg(string(@import))/*" mode="bitmap">
        <xsl:with-param name="id" select="$id"/>
      </xsl:apply-templates>
    </xsl:when>
    <xsl:when test="$extension = 'png'">
      <xsl:apply-templates select="swft:import-png(string(@import))/*" mode="bitmap">
        <xsl:with-param name="id" select="$id"/>
      </xsl:apply-templates>
    </xsl:when>
    <xsl:otherwise><xsl:call-template name="unknown-extension"/></xsl:otherwise>
  </xsl:choose>
  <xsl:call-template name="export"><xsl:with-param name="id" select="$id"/></xsl:call-template>
</xsl:template>

<xsl:template match="jpeg" mode="bitmap">
  <xsl:param name="id"/>
  <DefineBitsJPEG2 objectID="{$id}"><xsl:copy-of select="data"/></DefineBitsJPEG2>
</xsl:template>
<xsl:template match="jpega" mode="bitmap">
  <xsl:param name="id"/>
  <DefineBitsJPEG3 objectID="{$id}" offset_to_alpha="{@offset_to_alpha}"><xsl:copy-of select="data"/></DefineBitsJPEG3>
</xsl:template>
<xsl:template match="png" mode="bitmap">
  <xsl:param name="id"/>
  <DefineBitsLossless2 objectID="{$id}" format="{@format}" width="{@width}" height="{@height}" n_colormap="{@n_colormap}">
    <xsl:copy-of select="data"/>
  </DefineBitsLossless2>
</xsl:template>

<!-- An image shown: the bitmap, a shape filled with it, and a sprite that places the
     shape, scaled from pixels to twips. -->
<xsl:template match="jpeg|jpega|png" mode="makeswf">
  <xsl:param name="id"/>
  <xsl:variable name="bitmap" select="swft:next-id()"/>
  <xsl:variable name="shape" select="swft:next-id()"/>
  <xsl:apply-templates select="." mode="bitmap"><xsl:with-param name="id" select="$bitmap"/></xsl:apply-templates>
  <DefineShape objectID="{$shape}">
    <bounds><Rectangle left="0" right="{@width}" top="0" bottom="{@height}"/></bounds>
    <styles>
      <StyleList>
        <fillStyles>
          <ClippedBitmap objectID="{$bitmap}"><matrix><Transform transX="0" transY="0"/></matrix></ClippedBitmap>
        </fillStyles>
        <lineStyles/>
      </StyleList>
    </styles>
    <shapes>
      <Shape>
        <edges>
          <ShapeSetup x="{@width}" y="{@height}" fillStyle1="1"/>
          <LineTo x="{-@width}" y="0"/>
          <LineTo x="0" y="{-@height}"/>
          <LineTo x="{@width}" y="0"/>
          <LineTo x="0" y="{@height}"/>
          <ShapeSetup/>
        </edges>
      </Shape>
    </shapes>
  </DefineShape>
  <DefineSprite objectID="{$id}" frames="1">
    <tags>
      <PlaceObject2 replace="0" depth="1" objectID="{$shape}">
        <transform><Transform transX="0" transY="0" scaleX="20" scaleY="20"/></transform>
      </PlaceObject2>
      <ShowFrame/>
      <End/>
    </tags>
  </DefineSprite>
</xsl:template>

<xsl:template match="mp3" mode="makeswf">
  <xsl:param name="id"/>
  <DefineSound objectID="{$id}" format="{@format}" rate="{@rate}" is16bit="{@is16bit}" stereo="{@stereo}" samples="{@samples}">
    <xsl:copy-of select="data"/>
  </DefineSound>
</xsl:template>

<!-- Another movie as one sprite: its definitions renumbered in a scope of their own,
     its timeline inside the sprite. -->
<xsl:template match="swf" mode="makeswf">
  <xsl:param name="id"/>
  <xsl:variable name="timeline" select="'|DoAction|End|FrameLabel|PlaceObject|PlaceObject2|RemoveObject|RemoveObject2|ShowFrame|SoundStreamBlock|SoundStreamHead|StartSound|'"/>
  <swft:push-map/>
  <xsl:apply-templates select="Header/tags/*[not(self::SetBackgroundColor) and not(contains($timeline, concat('|', name(), '|')))]" mode="idmap"/>
  <DefineSprite objectID="{$id}" frames="{count(Header/tags/ShowFrame)}">
    <tags>
      <xsl:apply-templates select="Header/tags/*[contains($timeline, concat('|', name(), '|'))]" mode="idmap"/>
    </tags>
  </DefineSprite>
  <swft:pop-map/>
</xsl:template>

<!-- A copy whose character ids pass through the id map. -->
<xsl:template match="*" mode="idmap">
  <xsl:copy><xsl:apply-templates select="@*|node()" mode="idmap"/></xsl:copy>
</xsl:template>
<xsl:template match="@*|text()" mode="idmap"><xsl:copy/></xsl:template>
<xsl:template match="@objectID|@fontRef|@sprite" mode="idmap">
  <xsl:attribute name="{name()}"><xsl:value-of select="swft:map-id(string(.))"/></xsl:attribute>
</xsl:template>

<!-- Assets another movie exports, fetched when this one plays. -->
<xsl:template match="import">
  <xsl:choose>
    <xsl:when test="number(/*/@version) &gt;= 8">
      <ImportAssets2 url="{@url}" reserved1="1" reserved2="0"><xsl:call-template name="import-symbols"/></ImportAssets2>
    </xsl:when>
    <xsl:otherwise>
      <Import url="{@url}"><xsl:call-template name="import-symbols"/></Import>
    </xsl:otherwise>
  </xsl:choose>
</xsl:template>

<xsl:template name="import-symbols">
  <symbols>
    <xsl:if test="@symbol">
      <Symbol objectID="{swft:map-id(string(@symbol))}" name="{@symbol}"/>
    </xsl:if>
    <xsl:if test="@file">
      <xsl:for-each select="swft:document(string(@file))/swf/Header/tags/Export/symbols/*">
        <Symbol objectID="{swft:map-id(string(@name))}" name="{@name}"/>
      </xsl:for-each>
    </xsl:if>
  </symbols>
</xsl:template>

<!-- The definitions of another movie; its exported symbol of this id becomes this id. -->
<xsl:template match="component">
  <xsl:variable name="name" select="string(@id)"/>
  <xsl:variable name="other" select="swft:document(string(@file))"/>
  <swft:push-map/>
  <xsl:apply-templates select="$other/swf/Header/tags/*[not(self::PlaceObject2 or self::ShowFrame or self::End)]" mode="idmap"/>
  <xsl:variable name="id" select="swft:map-id(string($other/swf/Header/tags/Export/symbols/Symbol[@name = $name]/@objectID))"/>
  <swft:pop-map/>
  <xsl:value-of select="swft:set-map($name, $id)"/>
  <xsl:message>New ID of "<xsl:value-of select="$name"/>" component is: <xsl:value-of select="$id"/></xsl:message>
</xsl:template>

<!-- SVG drawings: groups, rectangles and texts become sprites, shapes and text fields.
     Definitions come first, innermost ones before the elements that place them. -->

<xsl:template match="svg:svg" mode="svg">
  <xsl:param name="id"/>
  <xsl:apply-templates select="*" mode="svg-queue"/>
  <DefineSprite objectID="{$id}" frames="1">
    <tags>
      <xsl:apply-templates select="*" mode="svg-place"/>
      <ShowFrame/>
      <End/>
    </tags>
  </DefineSprite>
</xsl:template>

<!-- The symbolic id of an SVG element: its id, or for one without an id a key of its own, which
     no id equals (ids hold no blanks), so that every such element gets a character of its own. -->
<xsl:template name="svg-key">
  <xsl:choose>
    <xsl:when test="string(@id) != ''"><xsl:value-of select="@id"/></xsl:when>
    <xsl:otherwise><xsl:value-of select="concat('svg element ', generate-id())"/></xsl:otherwise>
  </xsl:choose>
</xsl:template>

<xsl:template match="svg:g|svg:path|svg:rect|svg:use|svg:text|svg:flowRoot" mode="svg-queue">
  <xsl:variable name="key"><xsl:call-template name="svg-key"/></xsl:variable>
  <xsl:variable name="id" select="swft:map-id(string($key))"/>
  <xsl:apply-templates select="*" mode="svg-queue"/>
  <xsl:apply-templates select="." mode="svg-define"><xsl:with-param name="id" select="$id"/></xsl:apply-templates>
</xsl:template>
<xsl:template match="node()" mode="svg-queue"/>

<xsl:template match="svg:g|svg:path|svg:rect|svg:use|svg:text|svg:flowRoot" mode="svg-place">
  <PlaceObject2 replace="0" depth="{swft:next-depth()}">
    <xsl:attribute name="name">
      <xsl:choose>
        <xsl:when test="@inkscape:label">
          <xsl:call-template name="without-hash"><xsl:with-param name="text" select="string(@inkscape:label)"/></xsl:call-template>
        </xsl:when>
        <xsl:otherwise><xsl:value-of select="@id"/></xsl:otherwise>
      </xsl:choose>
    </xsl:attribute>
    <xsl:attribute name="objectID">
      <xsl:choose>
        <xsl:when test="self::svg:use">
          <xsl:variable name="target">
            <xsl:call-template name="without-hash"><xsl:with-param name="text" select="string(@xlink:href)"/></xsl:call-template>
          </xsl:variable>
          <xsl:value-of select="swft:map-id(string($target))"/>
        </xsl:when>
        <xsl:otherwise>
          <xsl:variable name="key"><xsl:call-template name="svg-key"/></xsl:variable>
          <xsl:value-of select="swft:map-id(string($key))"/>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:attribute>
    <xsl:choose>
      <xsl:when test="self::svg:use"><xsl:call-template name="svg-transform"/></xsl:when>
      <xsl:otherwise><transform><Transform transX="0" transY="0"/></transform></xsl:otherwise>
    </xsl:choose>
  </PlaceObject2>
</xsl:template>
<xsl:template match="node()" mode="svg-place"/>

<xsl:template name="without-hash">
  <xsl:param name="text"/>
  <xsl:choose>
    <xsl:when test="starts-with($text, '#')"><xsl:value-of select="substring($text, 2)"/></xsl:when>
    <xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
  </xsl:choose>
</xsl:template>

<!-- The element's own transform attribute, in twips. -->
<xsl:template name="svg-transform">
  <transform>
    <xsl:choose>
      <xsl:when test="string(@transform) = ''"><Transform transX="0" transY="0"/></xsl:when>
      <xsl:otherwise><xsl:copy-of select="swft:transform(string(@transform))"/></xsl:otherwise>
    </xsl:choose>
  </transform>
</xsl:template>

<!-- A sprite of the element's id that places its inner definition with the element's transform. -->
<xsl:template name="svg-wrap">
  <xsl:param name="id"/>
  <xsl:param name="inner"/>
  <DefineSprite objectID="{$id}" frames="1">
    <tags>
      <PlaceObject2 replace="0" depth="{swft:next-depth()}" objectID="{$inner}">
        <xsl:call-template name="svg-transform"/>
      </PlaceObject2>
      <ShowFrame/>
      <End/>
    </tags>
  </DefineSprite>
</xsl:template>

<xsl:template name="svg-export">
  <xsl:param name="id"/>
  <xsl:if test="@id">
    <Export count="1"><symbols><Symbol objectID="{$id}" name="{@id}"/></symbols></Export>
  </xsl:if>
  <xsl:if test="string(@class) != ''">
    <xsl:call-template name="register-class">
      <xsl:with-param name="class" select="@class"/>
      <xsl:with-param name="linkage-id" select="string(@id)"/>
    </xsl:call-template>
  </xsl:if>
</xsl:template>

<xsl:template match="svg:g" mode="svg-define">
  <xsl:param name="id"/>
  <xsl:choose>
    <xsl:when test="string(@transform) = '' or @transform = 'translate(0,0)'">
      <xsl:call-template name="svg-group-sprite"><xsl:with-param name="id" select="$id"/></xsl:call-template>
    </xsl:when>
    <xsl:otherwise>
      <xsl:variable name="inner" select="swft:next-id()"/>
      <xsl:call-template name="svg-group-sprite"><xsl:with-param name="id" select="$inner"/></xsl:call-template>
      <xsl:call-template name="svg-wrap">
        <xsl:with-param name="id" select="$id"/><xsl:with-param name="inner" select="$inner"/>
      </xsl:call-template>
    </xsl:otherwise>
  </xsl:choose>
  <xsl:call-template name="svg-export"><xsl:with-param name="id" select="$id"/></xsl:call-template>
</xsl:template>

<xsl:template name="svg-group-sprite">
  <xsl:param name="id"/>
  <DefineSprite objectID="{$id}" frames="1">
    <tags>
      <xsl:apply-templates select="*" mode="svg-place"/>
      <ShowFrame/>
      <End/>
    </tags>
  </DefineSprite>
</xsl:template>

<xsl:template match="svg:path" mode="svg-define">
  <xsl:param name="id"/>
  <xsl:variable name="shape" select="swft:next-id()"/>
  <xsl:copy-of select="swft:path(string(@d), $shape, string(@style))"/>
  <xsl:call-template name="svg-wrap">
    <xsl:with-param name="id" select="$id"/><xsl:with-param name="inner" select="$shape"/>
  </xsl:call-template>
  <xsl:call-template name="svg-export"><xsl:with-param name="id" select="$id"/></xsl:call-template>
</xsl:template>

<xsl:template match="svg:rect" mode="svg-define">
  <xsl:param name="id"/>
  <xsl:variable name="shape" select="swft:next-id()"/>
  <!-- An absent x or y is 0, as in SVG. -->
  <xsl:variable name="x" select="sum(@x)"/>
  <xsl:variable name="y" select="sum(@y)"/>
  <DefineShape3 objectID="{$shape}">
    <bounds><Rectangle left="{$x * 20}" right="{($x + @width) * 20}" top="{$y * 20}" bottom="{($y + @height) * 20}"/></bounds>
    <styles><StyleList><xsl:copy-of select="swft:css(string(@style))/tmp/*"/></StyleList></styles>
    <shapes>
      <Shape>
        <edges>
          <ShapeSetup x="{($x + @width) * 20}" y="{($y + @height) * 20}" fillStyle0="1" lineStyle="1"/>
          <LineTo x="{-@width * 20}" y="0"/>
          <LineTo x="0" y="{-@height * 20}"/>
          <LineTo x="{@width * 20}" y="0"/>
          <LineTo x="0" y="{@height * 20}"/>
          <ShapeSetup/>
        </edges>
      </Shape>
    </shapes>
  </DefineShape3>
  <xsl:call-template name="svg-wrap">
    <xsl:with-param name="id" select="$id"/><xsl:with-param name="inner" select="$shape"/>
  </xsl:call-template>
  <xsl:call-template name="svg-export"><xsl:with-param name="id" select="$id"/></xsl:call-template>
</xsl:template>

<xsl:template match="svg:flowRoot" mode="svg-define">
  <xsl:param name="id"/>
  <xsl:variable name="inner" select="swft:next-id()"/>
  <xsl:variable name="region" select="svg:flowRegion/svg:rect"/>
  <xsl:call-template name="svg-edit-text">
    <xsl:with-param name="id" select="$inner"/>
    <xsl:with-param name="flowing" select="1"/>
    <xsl:with-param name="left" select="sum($region[1]/@x) * 20"/>
    <xsl:with-param name="right" select="(sum($region[1]/@x) + $region[1]/@width) * 20"/>
    <xsl:with-param name="top" select="sum($region[1]/@y) * 20"/>
    <xsl:with-param name="bottom" select="(sum($region[1]/@y) + $region[1]/@height) * 20"/>
  </xsl:call-template>
  <xsl:call-template name="svg-wrap">
    <xsl:with-param name="id" select="$id"/><xsl:with-param name="inner" select="$inner"/>
  </xsl:call-template>
  <xsl:call-template name="svg-export"><xsl:with-param name="id" select="$id"/></xsl:call-template>
</xsl:template>

<xsl:template match="svg:text" mode="svg-define">
  <xsl:param name="id"/>
  <xsl:variable name="inner" select="swft:next-id()"/>
  <xsl:call-template name="svg-edit-text">
    <xsl:with-param name="id" select="$inner"/>
    <xsl:with-param name="flowing" select="0"/>
    <xsl:with-param name="left" select="sum(@x) * 20"/>
    <xsl:with-param name="right" select="sum(@x) * 30"/>
    <xsl:with-param name="top" select="sum(@y) * 20"/>
    <xsl:with-param name="bottom" select="sum(@y) * 30"/>
  </xsl:call-template>
  <xsl:call-template name="svg-wrap">
    <xsl:with-param name="id" select="$id"/><xsl:with-param name="inner" select="$inner"/>
  </xsl:call-template>
  <xsl:call-template name="svg-export"><xsl:with-param name="id" select="$id"/></xsl:call-template>
</xsl:template>

<xsl:template match="*" mode="svg-define"/>

<!-- Flowing text wraps and can be edited; a plain text grows with its content. -->
<xsl:template name="svg-edit-text">
  <xsl:param name="id"/>
  <xsl:param name="flowing"/>
  <xsl:param name="left"/>
  <xsl:param name="right"/>
  <xsl:param name="top"/>
  <xsl:param name="bottom"/>
  <DefineEditText objectID="{$id}" wordWrap="{$flowing}" multiLine="1" password="0" readOnly="{1 - $flowing}"
      autoSize="{1 - $flowing}" hasLayout="1" notSelectable="{1 - $flowing}" hasBorder="0" isHTML="0" useOutlines="0"
      fontRef="{swft:map-id('vera')}" fontHeight="240" align="0" leftMargin="0" rightMargin="0" indent="0"
      leading="40" variableName="{@name}">
    <xsl:attribute name="initialText"><xsl:apply-templates select="node()" mode="svg-text"/></xsl:attribute>
    <size><Rectangle left="{$left}" right="{$right}" top="{$top}" bottom="{$bottom}"/></size>
    <color><Color red="0" green="0" blue="0" alpha="255"/></color>
  </DefineEditText>
</xsl:template>

<!-- Lines after the first of a text start with a line feed and a tab. -->
<xsl:template match="svg:flowRegion|svg:flowPara|svg:tspan" mode="svg-text">
  <xsl:apply-templates select="node()" mode="svg-text"/>
</xsl:template>
<xsl:template match="svg:tspan[preceding-sibling::svg:tspan]" mode="svg-text">
  <xsl:text>&#10;&#9;</xsl:text>
  <xsl:apply-templates select="node()" mode="svg-text"/>
</xsl:template>
<xsl:template match="text()" mode="svg-text"><xsl:value-of select="."/></xsl:template>

<!-- A page embedding the movie, written beside it. -->
<xsl:template match="html-wrapper">
  <xsl:document href="{@name}" method="html">
    <html>
      <body>
        <object classid="clsid:d27cdb6e-ae6d-11cf-96b8-444553540000"
            codebase="https://flash-player.invalid/cabs/flash/swflash.cab#version=7,0,0,0"
            width="{/movie/@width}" height="{/movie/@height}" id="video" align="middle">
          <param name="allowScriptAccess" value="sameDomain"/>
          <param name="movie" value="{@swf}"/>
          <param name="quality" value="high"/>
          <embed src="{@swf}" quality="high" width="{/movie/@width}" height="{/movie/@height}" name="video"
              align="middle" allowScriptAccess="sameDomain" type="application/x-shockwave-flash"
              pluginspage="https://flash-player.invalid/download"/>
        </object>
      </body>
    </html>
  </xsl:document>
</xsl:template>

</xsl:stylesheet>
